#pragma once
// The strength model: tabulated curves of the cements (table tpCemento),
// strength to water/cement ratio and back, and the governing ratio of the
// design.

#include <optional>
#include <string>

#include "platform/basic/numbers.h"
#include "rules/reference_lookup.h"
#include "rules/rounding.h"
#include "session/design_state.h"

namespace rules {

// A strength raised so that it still holds after the loss that entrained
// air causes: valore × 100 / (100 − riduzione).
double perAria(double valore, basic::Integer riduzione);

// The designation under which the cement curves are tabulated
// (tpCemento.deCemento).
inline constexpr const char* kCementoGenerico = "GEN";
// Silica fume (CenereOFumo 3 and 4) works on the curve of the 52.5 R
// class; with a CEM I 52.5 R (4) the curve's strengths count 1.3 times.
inline constexpr const char* kClasseFumo = "52.5 R";
inline constexpr double kFattoreFumo = 1.3;
// The water/cement ratio at which a curve gives the strength a cement can
// reach (rckMax, and at the removal age the removal maximum).
inline constexpr double kRapportoACMinimo = 0.3;

// The curve of the design, chosen by its mineral addition.
struct Curva {
    std::string deCemento;
    std::string ccCemento;
    double fattore = 1;  // kFattoreFumo: the curve's strengths count 1.3 times
};
Curva scegliCurva(const session::DesignState& stato);

// The strength loss that the design's entrained air causes, in %; none
// without entrained air (a loss of 0 with air still rounds).
std::optional<basic::Integer> perditaAria(const session::DesignState& stato);
// The strength the chosen cement reaches at 28 days (rckMax), with
// entrained air lowered by the design's loss: rckMax × (100 − loss) formed
// as a 16-bit whole number, then divided by 100.
double rckMaxConAria(const session::DesignState& stato);

// The largest tabulated ratio whose strength reaches strength + margin
// (both rounded), never above the ceiling; the ceiling when no point does
// (the class rounding of the final strength reads that as "beyond the
// curve").
double calcolaACDaRck(const TabelleRiferimento& tabelle, double resistenza, double tetto, const std::string& deCemento,
                      const std::string& ccCemento, double margine, basic::Integer giorni);
// The limit a strength requirement sets: as calcolaACDaRck without a
// ceiling, except that a strength above the whole curve takes the curve's
// lowest ratio instead of no limit. The bounds the windows offer are
// rounded from the top of a curve and can lie just above it.
double calcolaACRequisito(const TabelleRiferimento& tabelle, double resistenza, const std::string& deCemento,
                          const std::string& ccCemento, double margine, basic::Integer giorni);
// The same for the chosen cement's own 28-day curve (CemGen, codCemento),
// the strength taken as it is.
double acCementoScelto(const TabelleRiferimento& tabelle, const session::DesignState& stato, double resistenza);
// ACFlesTraz, the limit a flexural or tensile requirement sets, from the
// compressive strength it needs raised for entrained air: with an addition
// (CenereOFumo 1 to 3) the curve scegliCurva gives; with silica fume of
// type 4 the 52.5 R curve at (strength + 4) / 1.3; otherwise the chosen
// cement's curve, at the raised strength with entrained air and at rckrif
// (the compressive strength the requirement needs) without.
double acFlesTraz(const TabelleRiferimento& tabelle, const session::DesignState& stato, double resistenza,
                  basic::Integer rckrif);
// The strength of the first point at or above the ratio (0 when none),
// lowered for the loss of entrained air (perditaAria), minus the rounded
// margin.
double calcolaRckDaAC(const TabelleRiferimento& tabelle, double ac, const std::string& deCemento,
                      const std::string& ccCemento, double margine, basic::Integer giorni,
                      std::optional<basic::Integer> aria);

// The strength of the design's curve at the ratio kRapportoACMinimo and
// the age giorni, lowered for entrained air; with silica fume of type 4 the
// 52.5 R curve counts 1.3 times, cut to a whole number.
double rckAlRapportoMinimo(const TabelleRiferimento& tabelle, const session::DesignState& stato, basic::Integer giorni);

// The key of a curve look-up, for the message when its row lacks a number.
Chiave chiaveCurva(const std::string& deCemento, const std::string& ccCemento, basic::Integer giorni,
                   const std::string& condizione, double valore);

// The governing ratio ACRiferimento: the least of the six limits; a limit
// of 0 or below counts as no limit, and 2 when none is left.
double calcolaAc(const session::DesignState& stato);
// The ratio the final strength needs, never above the one governing.
double calcolaACDaFin(const TabelleRiferimento& tabelle, const session::DesignState& stato);

}  // namespace rules
