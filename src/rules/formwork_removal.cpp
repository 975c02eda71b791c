/*
 * Works out the formwork-removal figures. One figure is the largest strength the concrete reaches
 * at removal, taken from the curve at ratio 0,30. The others are the accelerator's factor for the
 * removal age, the strength the standard curve must show, and the ratio that strength sets.
 * MaxScassero and MaxScasseroConAccelerante share the same two helpers: decimiAlDisarmo gives the
 * strength to one decimal, and massimoConAria lowers it for air and converts it to the specimens'
 * figures.
 */
#include "rules/formwork_removal.h"

#include "rules/rounding.h"
#include "rules/strength_classes.h"
#include "rules/strength_curves.h"

namespace rules {

namespace {

// The strength of the curve at 0,30 and the removal age as the band and
// the accelerator leave it, cut to one decimal.
double decimiAlDisarmo(const TabelleRiferimento& tabelle, const session::DesignState& s) {
    const double resistenza = rckAlRapportoMinimo(tabelle, s, s.ggScassero);
    // Scaled to tenths, cut, then back: a curve strength of 40 with band 80 and factor 1,2 gives
    // 40/100×80×1,2×10 = 384, so 38,4.
    return tronca(resistenza / 100 * s.varTempScassero * s.valGiornAddiScassero * 10) / 10;
}

// That strength lowered for air, in the figures of the design's specimens.
double massimoConAria(double resistenza, const session::DesignState& s) {
    // The air percentage comes off before the whole number is taken, so 38,4 with 4 % air becomes
    // intM(36,864).
    double massimo = intM(resistenza / 100 * (100 - s.valRiduzioneAerante));
    // Any specimen other than cubes takes the cylinder factor after the air reduction.
    if (session::provini(s) != session::Provini::cubi) massimo *= kFattoreCilindroCubo;
    return massimo;
}

}  // namespace

double fattoreAccelerante(bool additivo, basic::Integer giorni) {
    // Without the admixture the age does not matter.
    if (!additivo) return 1;
    // Only ages 1, 3 and 7 carry a factor; 28 or any other age falls to 1.
    switch (giorni) {
    case 1: return 1.4;
    case 3: return 1.2;
    case 7: return 1.1;
    default: return 1;
    }
}

double MaxScassero(const TabelleRiferimento& tabelle, const session::DesignState& s) {
    return massimoConAria(decimiAlDisarmo(tabelle, s), s);
}

double MaxScasseroConAccelerante(const TabelleRiferimento& tabelle, const session::DesignState& s) {
    // The extra tronca drops the decimal before the air reduction, so 38,4 is treated as 38.
    return massimoConAria(tronca(decimiAlDisarmo(tabelle, s)), s);
}

double resistenzaCurvaScassero(const session::DesignState& s) {
    // A zero or negative percentage or factor would be a divisor below, so it is reported as
    // missing data for the band.
    if (s.varTempScassero <= 0 || s.valGiornAddiScassero <= 0)
        throw DatoMancante("sviluppo di resistenza nullo per la banda " + s.tempScassero);
    // The inverse of MaxScassero's scaling: 100/80 × 32 (after air) / 1,2 = 33,33, cut to 33.
    return tronca(100.0 / s.varTempScassero * perAria(s.rckScassero, s.valRiduzioneAerante) / s.valGiornAddiScassero);
}

double rckScasseroInCubi(double digitata, session::Provini provini) {
    // Cubes pass unchanged; every other specimen kind is divided, which turns a cylinder figure
    // into a larger cube figure.
    return provini == session::Provini::cubi ? digitata : digitata / kFattoreCilindroCubo;
}

double calcolaRapACScassero(const TabelleRiferimento& tabelle, const session::DesignState& s, double richiesta) {
    // With CenereOFumo 4 the silica-fume curve is read, and the requirement is first divided by
    // kFattoreFumo. Otherwise the design's own curve class is used, always at the removal age
    // ggScassero.
    return s.CenereOFumo == 4
               ? calcolaACRequisito(tabelle, richiesta / kFattoreFumo, kCementoGenerico, kClasseFumo, 0, s.ggScassero)
               : calcolaACRequisito(tabelle, richiesta, kCementoGenerico, scegliCurva(s).ccCemento, 0, s.ggScassero);
}

}  // namespace rules
