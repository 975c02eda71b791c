#include "rules/exposure_requirements.h"

#include "rules/edition_rules.h"
#include "rules/exposure_limits.h"
#include "rules/rounding.h"
#include "rules/strength_classes.h"
#include "rules/strength_curves.h"

namespace rules {

namespace {

// The limit of a required 28-day strength a (already raised for air) with
// the margin kDelta, both on the cube scale.
double acPerResistenza(const session::DesignState& s, double a) {
    double f = session::provini(s) != session::Provini::cubi ? kFattoreCilindroCubo : 1;
    Curva curva = scegliCurva(s);
    if (s.CenereOFumo == 4)
        return calcolaACRequisito((a + intM(s.kDelta)) / f / kFattoreFumo, kCementoGenerico, kClasseFumo, 0, 28);
    return calcolaACRequisito(a / f, curva.deCemento, curva.ccCemento, s.kDelta / f, 28);
}

}  // namespace

double calcolaDatiClasseEsp() {
    session::DesignState& s = session::designState();
    s.rckCE = rckDaClasse(s.classeEsposizione, s.TipoNorma);
    double x = arrotonda(perAria(s.rckCE, s.valRiduzioneAerante));
    s.valClasseEspRck = basic::toInteger(x);
    s.accValCE = s.valClasseEsposizione;
    double margine = session::provini(s) != session::Provini::cubi
                         ? arrotonda(perAria(s.kDelta / kFattoreCilindroCubo, s.valRiduzioneAerante))
                         : arrotonda(perAria(arrotonda(s.kDelta), s.valRiduzioneAerante));
    Curva curva = scegliCurva(s);
    if (s.CenereOFumo == 4) {
        s.valClasseEsposizione =
            calcolaACDaRck((x + margine) / kFattoreFumo, s.valClasseEsposizione, kCementoGenerico, kClasseFumo, 0, 28);
    } else {
        s.valClasseEsposizione =
            calcolaACDaRck(x, s.valClasseEsposizione, curva.deCemento, curva.ccCemento, margine, 28);
    }
    return regoleEdizione().ripristinaAcRckSel();
}

double RipristinaAcRckSel() {
    session::DesignState& s = session::designState();
    double a = arrotonda(perAria(s.rckSel, s.valRiduzioneAerante));
    s.ACRcksel = acPerResistenza(s, a);
    // Only a design whose steam questions set a real limit has one to
    // restore; a value kept from an earlier design, or none at all, would
    // otherwise turn into a steam limit read off the curve.
    double origine = s.Vapore ? s.acVapOri : 0;
    s.ACRiferimentoVap = origine;
    if (s.valRiduzioneAerante > 0 && origine > 0 && origine < 2) {
        Curva curva = scegliCurva(s);
        double d = s.CenereOFumo == 4
                       ? tronca(calcolaRckDaAC(origine, kCementoGenerico, kClasseFumo, 0, 28) * kFattoreFumo)
                       : arrotonda(calcolaRckDaAC(origine, kCementoGenerico, curva.ccCemento, 0, 28));
        double e = arrotonda(perAria(d, s.valRiduzioneAerante));
        s.ACRiferimentoVap = acPerResistenza(s, e);
    }
    const double limite = s.ACRiferimentoVap;
    if (limite == 0) {
        s.ACRiferimentoVap = 2;
        s.rapACScassero = 2;
    }
    return limite;
}

}  // namespace rules
