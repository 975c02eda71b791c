#pragma once
// Flexural and tensile strength against the compressive strength: the
// factors Kf (by the aggregate type) and kt (by the strength), the flexural
// and tensile strength of a finished design, and the limit (a/c)4 that a
// flexural or tensile strength required sets.

#include "platform/basic/numbers.h"
#include "rules/reference_lookup.h"
#include "session/design_state.h"

namespace rules {

// Kf, the flexural strength per root of the cube strength, by the
// aggregate type.
inline constexpr double kKfNaturale = 0.7;
inline constexpr double kKfFrantumato = 0.8;
// kt, the tensile per flexural strength: the higher value above a cube
// strength of 20.
inline constexpr double kKtAlto = 0.6;
inline constexpr double kKtBasso = 0.5;
inline double coefficienteKt(double resistenza) { return resistenza > 20 ? kKtAlto : kKtBasso; }

// Kf from the aggregate type (the design's own for another type), then the
// flexural and tensile strength of the final strength rckFinale (two
// decimals, cut) and kt.
struct ResistenzeFlessione {
    double Kf = 0;
    double rckFlessioneFinale = 0;
    double kt = 0;
    double rckTrazioneFinale = 0;
};
ResistenzeFlessione resistenzeFlessioneTrazione(const session::DesignState& stato, basic::Integer rckFinale);

// The flexural strength required, in N/mm², and what it sets: rckrif, the
// compressive strength (f / Kf)² that gives it, the limit (a/c)4 of that
// strength raised for air, and the governing ratio lowered to it.
struct LimiteFlessione {
    double rckFlessioneSel = 0;
    basic::Integer rckrif = 0;
    double ACFlesTraz = 2;
    double ACRiferimentoPrec = 0;  // the governing ratio before the limit
    double ACRiferimento = 2;
};
LimiteFlessione limiteFlessione(const TabelleRiferimento& tabelle, const session::DesignState& stato, double richiesta);
// The same for the tensile strength required, with the compressive strength
// (f / kt / Kf)², worked in 16-bit whole numbers: raised for air it is
// rounded to one, and with silica fume of type 4 the 4 added to it must
// stay one.
struct LimiteTrazione {
    double rckTrazioneSel = 0;
    basic::Integer rckrif = 0;
    double ACFlesTraz = 2;
    double ACRiferimentoPrec = 0;  // the governing ratio before the limit
    double ACRiferimento = 2;
};
LimiteTrazione limiteTrazione(const TabelleRiferimento& tabelle, const session::DesignState& stato, double richiesta);

}  // namespace rules
