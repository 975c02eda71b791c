/*
 * Converts between compressive and flexural or tensile strength through Kf and kt. The forward
 * direction takes the final strength to Kf·√r, times kt for tension, cut to two decimals. The
 * backward direction takes a required strength to the compressive strength (f/Kf)² or (f/kt/Kf)²,
 * and its air-raised value gives ACFlesTraz through acFlesTraz. The backward path uses the
 * design's stored Kf and kt.
 */
#include "rules/flexural_tensile.h"

#include <cmath>
#include <limits>

#include "rules/rounding.h"
#include "rules/strength_classes.h"
#include "rules/strength_curves.h"

namespace rules {

ResistenzeFlessione resistenzeFlessioneTrazione(const session::DesignState& s, basic::Integer rckFinale) {
    ResistenzeFlessione f;
    f.Kf = s.Aggregato == "Naturale" ? kKfNaturale : s.Aggregato == "Frantumato" ? kKfFrantumato : s.Kf;
    double r = session::provini(s) == session::Provini::cubi ? rckFinale : rckFinale / kFattoreCilindroCubo;
    double radice = s.additivoAerante ? std::sqrt(r * (100 - s.valRiduzioneAerante) / 100) : std::sqrt(r);
    // For r = 40 with no air and Kf 0.7: 6.3246·0.7·100 = 442.7, which is cut to 4.42.
    f.rckFlessioneFinale = tronca(radice * f.Kf * 100) / 100;
    f.kt = coefficienteKt(r);
    f.rckTrazioneFinale = tronca(radice * f.Kf * f.kt * 100) / 100;
    return f;
}

LimiteFlesTraz limiteFlessione(const TabelleRiferimento& tabelle, const session::DesignState& s, double richiesta) {
    LimiteFlesTraz limite;
    // A required 4.2 with Kf 0.7 gives 36.
    double quadrato = richiesta * richiesta / (s.Kf * s.Kf);
    limite.rckrif = intM(quadrato);
    double x = arrotonda(perAria(quadrato, s.valRiduzioneAerante));
    limite.ACFlesTraz = acFlesTraz(tabelle, s, x, limite.rckrif);
    return limite;
}

LimiteFlesTraz limiteTrazione(const TabelleRiferimento& tabelle, const session::DesignState& s, double richiesta) {
    LimiteFlesTraz limite;
    const double base = richiesta / s.kt / s.Kf;
    const double compressione = base * base;
    limite.rckrif = intM(compressione);
    const basic::Integer conAria = intM(perAria(compressione, s.valRiduzioneAerante));
    // The guard keeps the 4 that silica fume adds from going past the integer limit.
    if (s.CenereOFumo == 4 && conAria > std::numeric_limits<basic::Integer>::max() - 4) throw basic::OverflowError();
    limite.ACFlesTraz = acFlesTraz(tabelle, s, conAria, limite.rckrif);
    return limite;
}

}  // namespace rules
