#pragma once
// The final proportioning of a design, run on the aggregate-density answer:
// governing ratio, quantities, final and early strengths, flexural and
// tensile strength, shrinkage, temperature rise and strength development.

#include <optional>
#include <string>

#include "platform/basic/numbers.h"
#include "rules/flexural_tensile.h"
#include "rules/mix_quantities.h"
#include "rules/reference_lookup.h"
#include "rules/strength_classes.h"
#include "session/design_state.h"

namespace rules {

// The type key of the temperature-rise table: "CEM I", or the type up to
// and including the letter after "/" ("CEM II/A-L" gives "CEM II/A").
std::string chiaveTipoCemento(const std::string& tpoCemento);

// ritiroStandard, interpolated between the columns of the two whole
// aggregate/binder ratios around the mix's own at the ratio ac; none
// outside 3 to 10 (or without binder), where the design keeps its value.
std::optional<basic::Integer> calcolaRitiro(const TabelleRiferimento& tabelle, const Quantita& quantita, double ac);
// maxRiscaldamento from the cement's heat of hydration at 7 days.
basic::Integer calcolaRiscaldamento(const TabelleRiferimento& tabelle, const session::DesignState& stato,
                                    const Quantita& quantita);
// rck1, rck3, rck7: the curve of the design at the ratio ac.
struct ResistenzeIniziali {
    basic::Integer rck1 = 0, rck3 = 0, rck7 = 0;
};
ResistenzeIniziali resistenzeIniziali(const TabelleRiferimento& tabelle, const session::DesignState& stato, double ac);
// modTemp..5 and modTemp..35: strength development at 5-9 and 31-37 °C, in
// % of the 28-day strength at 1, 3, 7 and 28 days.
struct SviluppoBanda {
    basic::Integer gg1 = 0, gg3 = 0, gg7 = 0, gg28 = 0;
};
struct SviluppoTemperature {
    SviluppoBanda a5;
    SviluppoBanda a35;
};
SviluppoTemperature sviluppoTemperature(const TabelleRiferimento& tabelle);

// Where the final strength of the mix comes from before its class: the
// curve at the governing ratio (lowered for air and cut), or the curve only
// with entrained air or with silica fume and 52.5 R, the final strength the
// design holds standing otherwise.
enum class ResistenzaDellaMiscela { dallaCurva, dallaCurvaConAriaOFumo };
// What an edition works out its own way in the proportioning: the water of
// the quantities, the final strength before its class, and the classes it
// is rounded to.
struct RegoleMiscela {
    RigaAcqua rigaAcqua;
    ResistenzaDellaMiscela resistenza;
    ClassiEdizione classi;
};
inline constexpr RegoleMiscela kRegoleMiscela{kRigaAcqua, ResistenzaDellaMiscela::dallaCurva, kClassi};
// The final strength of the mix at the ratio ac before its class, never
// below the required strength (rckFinaleRichiesto).
basic::Integer rckDellaMiscela(const TabelleRiferimento& tabelle, const session::DesignState& stato, double ac,
                               ResistenzaDellaMiscela resistenza);

// The whole mix of a design.
struct Miscela {
    Quantita quantita;
    DatiFinali finali;  // rck28 is its final strength
    ResistenzeIniziali iniziali;
    ResistenzeFlessione flessione;
    std::optional<basic::Integer> ritiroStandard;
    basic::Integer maxRiscaldamento = 0;
    SviluppoTemperature sviluppo;
};
// The proportioning at the governing ratio: the quantities, then the final
// strength from the curve and its class (the class rounding with the
// edition's classes, never a class the mix does not reach); when the class
// moved the ratio, the quantities again at the final ratio; then the early,
// flexural and tensile strengths, shrinkage, heat and strength development.
Miscela proporziona(const TabelleRiferimento& tabelle, const session::DesignState& stato, const RegoleMiscela& regole);

}  // namespace rules
