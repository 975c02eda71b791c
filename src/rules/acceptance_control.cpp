/*
 * Works out the figures of strength acceptance control from a chosen class and the design's
 * specimens. Cube designs use their figures as they are; every other kind of specimen is handled
 * as cylinders and converted with kFattoreCilindroCubo. Most functions are pure arithmetic on
 * their arguments; acResistenzaRichiesta reads the shared design state, picks a curve and hands
 * the strength on to the (a/c) look-ups.
 */
#include "rules/acceptance_control.h"

#include "rules/rounding.h"
#include "rules/strength_classes.h"
#include "rules/strength_curves.h"

namespace rules {

namespace {

// Anything but cubes counts as cylinders in every function of this file.
bool cubi(session::Provini provini) { return provini == session::Provini::cubi; }

}  // namespace

double margineControlloA(session::Provini provini) {
    return cubi(provini) ? kMargineControlloACubi : kMargineControlloACilindri;
}

basic::Integer rck28ControlloA(basic::Integer rckSel, session::Provini provini) {
    if (cubi(provini)) return basic::toInteger(static_cast<long long>(rckSel) + kMargineInteroControlloACubi);
    // A cylinder class goes up by 3 and over to cubes: class 30 gives 33 / 0.8 = 41.25 before
    // intM.
    return intM((rckSel + kMargineInteroControlloACilindri) / kFattoreCilindroCubo);
}

double margineControlloB(double scarto, session::Provini provini) {
    return cubi(provini) ? scarto * kFattoreScartoControlloB : scarto * kFattoreScartoControlloB * kFattoreCilindroCubo;
}

basic::Integer rck28ControlloB(basic::Integer rckSel, double kDelta, SommaMargine somma) {
    // With rckSel 30 and kDelta 5.6, the cut sum gives 35, while the margin rounded first,
    // tronca(6.1) = 6, gives 36.
    if (somma == SommaMargine::sommaTroncata) return basic::toInteger(tronca(rckSel + kDelta));
    return basic::toInteger(static_cast<long long>(rckSel) + static_cast<long long>(tronca(kDelta + 0.5)));
}

double rcm28ControlloB(basic::Integer rckSel, double margine, session::Provini provini) {
    return cubi(provini) ? rckSel + margine : rckSel / kFattoreCilindroCubo + margine;
}

double rckMaxNeiProvini(basic::Integer rckMax, session::Provini provini) {
    return cubi(provini) ? rckMax : rckMax * kFattoreCilindroCubo;
}

basic::Integer rcm28NeiProvini(const session::DesignState& s) {
    return cubi(session::provini(s)) ? s.rck28 : basic::toInteger(s.rckSel + s.kDelta);
}

double resistenzaRichiestaMassima(double raggiungibile, session::Provini provini) {
    const double cubo = raggiungibile - kMargineInteroControlloACubi;
    return cubi(provini) ? cubo : cubo * kFattoreCilindroCubo;
}

double acResistenzaRichiesta(const TabelleRiferimento& tabelle, const session::DesignState& s,
                             TipoControllo controllo) {
    const Curva curva = scegliCurva(s);
    // Additions 1 to 3 take control B and cube designs at rckSel with the margin, and control A on
    // cylinders at rck28 with none, since rck28 already includes it.
    if (s.CenereOFumo >= 1 && s.CenereOFumo <= 3) {
        return controllo == TipoControllo::B || cubi(session::provini(s))
                   ? calcolaACRequisito(tabelle, s.rckSel, kCementoGenerico, curva.ccCemento, s.kDelta, 28)
                   : calcolaACRequisito(tabelle, s.rck28, kCementoGenerico, curva.ccCemento, 0, 28);
    }
    if (s.CenereOFumo == 4)
        return calcolaACRequisito(tabelle, s.rck28 / kFattoreFumo, kCementoGenerico, kClasseFumo, 0, 28);
    // The strength times 100 is formed as an Integer and divided back by 100.0 before perAria
    // raises it for the entrained air.
    const basic::Integer centuplo = basic::toInteger(static_cast<long long>(s.rck28) * 100);
    const basic::Integer conAria = intM(perAria(centuplo / 100.0, s.valRiduzioneAerante));
    // The air-adjusted strength is used only when an air-entraining admixture is present;
    // otherwise rck28 goes to the chosen cement's curve unchanged.
    return acCementoScelto(tabelle, s, s.additivoAerante ? conAria : s.rck28);
}

}  // namespace rules
