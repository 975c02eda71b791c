#pragma once
// The figures a finished design is certified with, as its saved row and
// its print row hold them: the characteristic strength without its margin
// and back, the cube and cylinder strengths of its class, the elastic
// moduli and the strength at formwork removal. Each edition gives its
// class pairs; storage only writes and reads what these work out.

#include <array>

#include "platform/basic/numbers.h"
#include "rules/strength_classes.h"
#include "session/design_state.h"

namespace rules {

// rckFinale less the margin intM(kDelta): the characteristic strength the
// design is certified, in its own figures (fck for cylinders).
basic::Integer resistenzaCertificata(const session::DesignState& stato);
// rckFinale of a certified strength read back: to the nearest whole
// (halves to even) plus the margin, the exact inverse of the above.
basic::Integer rckFinaleDaCertificata(double certificata, const session::DesignState& stato);

// The cube strength a saved row keeps: the certified one for cubes, for
// cylinders that fck / 0.8 (halves upward).
double rckCubicaSalvata(const session::DesignState& stato);
// The class pair the summary sheet prints: the cube strength of the class
// (for cylinders the cube class paired with the certified fck by the
// edition's pairs) and the cylinder one (for cubes the certified strength
// × 0.8, halves upward).
double rckCubicaStampata(const session::DesignState& stato, const ClassiEdizione& classi);
long long fckCilindricaStampata(const session::DesignState& stato);

// The elastic moduli, in N/mm², each cut to the hundred: the secant modulus
// 5700 √Rck from the cube characteristic strength (for cylinders the cube
// class the edition pairs with the certified fck), and the 28-day modulus
// 9500 ∛fcm from the mean cylinder strength fcm = fck + 8, fck the 28-day
// strength rck28 less intM(kDelta) (× 0.8 for cubes).
long long moduloElasticoSecante(const session::DesignState& stato, const ClassiEdizione& classi);
long long moduloElastico28(const session::DesignState& stato);

// The strength at formwork removal a row holds: none without a removal age,
// else rckScassero cut to whole, as the saved row keeps it, or in the
// design's figures as the print row shows it (× 0.8 for cylinders).
long long rckScasseroSalvata(const session::DesignState& stato);
long long rckScasseroStampata(const session::DesignState& stato);

// A steam-cured strength given as a percentage of rckFinale, cut to whole
// (none for a design without steam curing), and the percentage a strength
// read back stands for, to the nearest whole (halves to even).
long long resistenzaDellaPercentuale(basic::Integer percentuale, const session::DesignState& stato);
basic::Integer percentualeDellaFinale(double resistenza, const session::DesignState& stato);

// The mean strengths at 1, 3, 7 and 28 days that the summary sheet shows:
// at 20 °C, and in the bands 5-9 °C (a5) and 31-37 °C (a35), each the
// 20 °C strength times the band's development in per cent, halves to even.
struct ResistenzeNelTempo {
    std::array<double, 4> a20{};
    std::array<double, 4> a5{};
    std::array<double, 4> a35{};
};
// The early ages come from the cement's curves (curva, at 1, 3 and 7 days),
// which hold cube strengths: a cylinder design shows them as cylinder
// strengths, × 0.8 halves to even, beside its 28-day strength (curva[3]),
// so that a row holds one kind of strength. The developments are in the
// order of the ages.
ResistenzeNelTempo resistenzeNelTempo(const std::array<double, 4>& curva, const std::array<double, 4>& sviluppo5,
                                      const std::array<double, 4>& sviluppo35, bool cilindri);

}  // namespace rules
