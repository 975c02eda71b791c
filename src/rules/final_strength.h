#pragma once
// The final strength of a design read off the curve of the design at the
// governing ratio, and the two answers that settle it before the mix under
// steam curing: no flexural requirement, and the flexural strength. The
// rules return what they work out; the answers keep it and show it.

#include "platform/basic/numbers.h"
#include "rules/reference_lookup.h"
#include "rules/strength_classes.h"
#include "session/design_state.h"

namespace rules {

// How a strength lowered for entrained air is taken whole.
enum class TaglioAria { tronca, arrotonda };
// The strength of the curve of the design at the ratio ac (its first point
// at or above it), counted 1.3 times for silica fume with 52.5 R, as a
// whole number; with entrained air it is first lowered by the design's
// loss and then taken whole as taglio says. A ratio beyond the curve is
// missing data.
basic::Integer resistenzaDellaCurva(const TabelleRiferimento& tabelle, const session::DesignState& stato, double ac,
                                    TaglioAria taglio);
// The final strength for the strength rck the mix reaches at the governing
// ratio ac: never below rckSel + kDelta, and exactly that when the
// required strength governs (ACRcksel = ac; for cylinders its cube figure,
// that strength / 0.8).
basic::Integer rckFinaleRichiesto(const session::DesignState& stato, double ac, basic::Integer rck);
// The two in turn: the final strength from the curve at the ratio ac.
basic::Integer rckFinaleDallaCurva(const TabelleRiferimento& tabelle, const session::DesignState& stato, double ac,
                                   TaglioAria taglio);
// The final strength rck where the required strength governs a cylinder
// design at the ratio ac (ACRcksel = ac): the cube class of its fck (by the
// edition's pairs) plus the margin in cube terms; rck otherwise.
basic::Integer rckCuboDellaClasse(const session::DesignState& stato, double ac, basic::Integer rck,
                                  const ClassiEdizione& classi);
// The same under steam curing: the strength lowered for air is cut, and
// with silica fume and 52.5 R the curve's strength takes 1.3 more on top.
basic::Integer rckFinaleVaporeDallaCurva(const TabelleRiferimento& tabelle, const session::DesignState& stato,
                                         double ac);

// The final strength under steam curing: the governing ratio of every
// limit, the final strength from the curve there and its class by the
// class rounding with the edition's classes.
DatiFinali calcolaRckFinale(const TabelleRiferimento& tabelle, const session::DesignState& stato,
                            const ClassiEdizione& classi);

// The class the finished design is certified never lies above the class
// its mix reaches: where the strength of the class in rckFinale plus the
// margin, in the design's own figures (cube, or cylinder as 0.8 of the
// cube), exceeds the curve's strength at the governing ratio by more than
// the look-ups' roundings (1 N/mm²), rckFinale takes the highest class of
// the edition's list the curve reaches there. A requirement or a rounded
// class above the top of the curve is thus not certified; the ratio stays.
// Returns the final strength certified.
basic::Integer classeRaggiunta(const TabelleRiferimento& tabelle, const session::DesignState& stato, DatiFinali dati,
                               const ClassiEdizione& classi);

// The final strength after the flexural limit under steam curing, as
// calcolaRckFinale; where neither the required strength nor the class's
// own ratio settled it and the class's ratio governs, the class's minimum
// strength (for cylinders the cylinder strength of its class).
DatiFinali rckFinaleFlessioneVapore(const TabelleRiferimento& tabelle, const session::DesignState& stato,
                                    const ClassiEdizione& classi);

}  // namespace rules
