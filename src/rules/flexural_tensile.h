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

// What a flexural or tensile strength required sets: rckrif, the
// compressive strength that gives it, and ACFlesTraz, the limit (a/c)4 of
// that strength raised for air.
struct LimiteFlesTraz {
    basic::Integer rckrif = 0;
    double ACFlesTraz = 2;
};
// For the flexural strength required, in N/mm²: the compressive strength
// (f / Kf)².
LimiteFlesTraz limiteFlessione(const TabelleRiferimento& tabelle, const session::DesignState& stato, double richiesta);
// For the tensile strength required: the compressive strength
// (f / kt / Kf)², worked in 16-bit whole numbers: raised for air it is
// rounded to one, and with silica fume of type 4 the 4 added to it must
// stay one.
LimiteFlesTraz limiteTrazione(const TabelleRiferimento& tabelle, const session::DesignState& stato, double richiesta);

}  // namespace rules
