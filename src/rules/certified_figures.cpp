/*
 * Derives the certified figures of a finished design from the shared design state.
 * resistenzaCertificata, rckFinale less its margin, is the base most other figures build on;
 * designs whose specimens are cylinders are converted with kFattoreCilindroCubo, all others are
 * taken as cubes. The moduli pass through radice, which throws on a negative strength, and are cut
 * to the hundred by centinaia.
 */
#include "rules/certified_figures.h"

#include <cmath>

#include "rules/rounding.h"

namespace rules {

namespace {

bool cilindrici(const session::DesignState& s) { return session::provini(s) == session::Provini::cilindri; }

// The root of a negative number has no value; the strengths of a finished
// design never are negative.
double radice(double value, double grado) {
    // A negative strength stops the calculation with a RuntimeError instead of yielding NaN.
    if (value < 0) throw basic::RuntimeError("Chiamata di routine o argomento non validi");
    // Grade 2 takes the square root; any other grade takes the cube root.
    return grado == 2 ? std::sqrt(value) : std::cbrt(value);
}

// A modulus given in hundreds of N/mm², cut to the hundred.
long long centinaia(double modulo) { return static_cast<long long>(tronca(modulo) * 100); }

long long resistenzaAlDisarmo(const session::DesignState& s, double fattore) {
    // No removal age (ggScassero below 1) gives 0; otherwise the scaled strength is cut to whole.
    return s.ggScassero < 1 ? 0 : static_cast<long long>(tronca(fattore * s.rckScassero));
}

}  // namespace

basic::Integer resistenzaCertificata(const session::DesignState& s) {
    // rckFinale 40 with kDelta 5.6 is certified as 40 less intM(5.6).
    return basic::toInteger(static_cast<long long>(s.rckFinale) - intM(s.kDelta));
}

basic::Integer rckFinaleDaCertificata(double certificata, const session::DesignState& s) {
    return basic::toInteger(basic::roundHalfEven(certificata) + intM(s.kDelta));
}

double rckCubicaSalvata(const session::DesignState& s) {
    const basic::Integer certificata = resistenzaCertificata(s);
    // A cylinder fck of 30 is saved as 30 / 0.8 = 37.5, rounded half up to 38.
    return cilindrici(s) ? basic::roundHalfUp(certificata / kFattoreCilindroCubo) : certificata;
}

double rckCubicaStampata(const session::DesignState& s, const ClassiEdizione& classi) {
    const basic::Integer certificata = resistenzaCertificata(s);
    return cilindrici(s) ? rckDiClasse(certificata, classi) : certificata;
}

long long fckCilindricaStampata(const session::DesignState& s) {
    const basic::Integer certificata = resistenzaCertificata(s);
    // A cube strength of 37 prints as 29.6 + 0.5 = 30.1, cut to 30.
    return cilindrici(s) ? certificata : static_cast<long long>(tronca(certificata * kFattoreCilindroCubo + 0.5));
}

long long moduloElasticoSecante(const session::DesignState& s, const ClassiEdizione& classi) {
    const double rck = cilindrici(s) ? rckDiClasse(resistenzaCertificata(s), classi) : tronca(s.rckFinale - s.kDelta);
    // A cube Rck of 36 gives √36 × 5700 / 100 = 342, saved as 34200.
    return centinaia(radice(rck, 2) * 5700 / 100);
}

long long moduloElastico28(const session::DesignState& s) {
    // 16-bit difference, as the strengths are Integers.
    const basic::Integer netta28 = basic::toInteger(static_cast<long long>(s.rck28) - intM(s.kDelta));
    const double fck = cilindrici(s) ? netta28 : netta28 * kFattoreCilindroCubo;
    // An fck of 30 gives ∛38 ≈ 3.362, × 95 ≈ 319.4, cut to 319 and saved as 31900.
    return centinaia(radice(fck + 8, 3) * 9.5 * 10);
}

long long rckScasseroSalvata(const session::DesignState& s) { return resistenzaAlDisarmo(s, 1); }

long long rckScasseroStampata(const session::DesignState& s) {
    return resistenzaAlDisarmo(s, cilindrici(s) ? kFattoreCilindroCubo : 1);
}

long long resistenzaDellaPercentuale(basic::Integer percentuale, const session::DesignState& s) {
    // Without steam curing the percentage gives 0; otherwise rckFinale 40 at 60 % gives 24.
    return s.Vapore ? static_cast<long long>(tronca(s.rckFinale / 100.0 * percentuale)) : 0;
}

basic::Integer percentualeDellaFinale(double resistenza, const session::DesignState& s) {
    return intM(resistenza / s.rckFinale * 100);
}

ResistenzeNelTempo resistenzeNelTempo(const std::array<double, 4>& curva, const std::array<double, 4>& sviluppo5,
                                      const std::array<double, 4>& sviluppo35, bool cilindri) {
    ResistenzeNelTempo resistenze;
    for (std::size_t eta = 0; eta < curva.size(); ++eta) {
        // Only the three early ages are converted for cylinders; the 28-day figure is kept as
        // given, and each age's a5 and a35 are worked from its own a20.
        const bool ventottoGiorni = eta + 1 == curva.size();
        const double a20 =
            cilindri && !ventottoGiorni ? basic::roundHalfEven(curva[eta] * kFattoreCilindroCubo) : curva[eta];
        resistenze.a20[eta] = a20;
        resistenze.a5[eta] = basic::roundHalfEven(a20 * sviluppo5[eta] / 100);
        resistenze.a35[eta] = basic::roundHalfEven(a20 * sviluppo35[eta] / 100);
    }
    return resistenze;
}

}  // namespace rules
