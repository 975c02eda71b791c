#include "rules/exposure_requirements.h"

#include <algorithm>

#include "rules/exposure_limits.h"
#include "rules/rounding.h"
#include "rules/strength_classes.h"
#include "rules/strength_curves.h"

namespace rules {

namespace {

// The limit of a required 28-day strength a (already raised for air) with
// the margin kDelta, both on the cube scale.
double acPerResistenza(const TabelleRiferimento& tabelle, const session::DesignState& s, double a) {
    double f = session::provini(s) != session::Provini::cubi ? kFattoreCilindroCubo : 1;
    Curva curva = scegliCurva(s);
    if (s.CenereOFumo == 4)
        return calcolaACRequisito(tabelle, (a + intM(s.kDelta)) / f / kFattoreFumo, kCementoGenerico, kClasseFumo, 0,
                                  28);
    return calcolaACRequisito(tabelle, a / f, curva.deCemento, curva.ccCemento, s.kDelta / f, 28);
}

}  // namespace

DatiClasse calcolaDatiClasseEsp(const TabelleRiferimento& tabelle, const session::DesignState& s) {
    DatiClasse dati;
    dati.rckCE = rckDaClasse(s.classeEsposizione, s.TipoNorma);
    double x = arrotonda(perAria(dati.rckCE, s.valRiduzioneAerante));
    dati.valClasseEspRck = basic::toInteger(x);
    dati.accValCE = s.valClasseEsposizione;
    double margine = session::provini(s) != session::Provini::cubi
                         ? arrotonda(perAria(s.kDelta / kFattoreCilindroCubo, s.valRiduzioneAerante))
                         : arrotonda(perAria(arrotonda(s.kDelta), s.valRiduzioneAerante));
    // A class strength above the top of the curve takes the curve's lowest
    // ratio, as a required strength does: the class's own ratio would let
    // a weaker mix govern in silence.
    Curva curva = scegliCurva(s);
    const double sullaCurva =
        s.CenereOFumo == 4
            ? calcolaACRequisito(tabelle, (x + margine) / kFattoreFumo, kCementoGenerico, kClasseFumo, 0, 28)
            : calcolaACRequisito(tabelle, x, curva.deCemento, curva.ccCemento, margine, 28);
    dati.valClasseEsposizione = std::min(s.valClasseEsposizione, sullaCurva);
    return dati;
}

LimitiRipristinati RipristinaAcRckSel(const TabelleRiferimento& tabelle, const session::DesignState& s) {
    double a = arrotonda(perAria(s.rckSel, s.valRiduzioneAerante));
    const double ACRcksel = acPerResistenza(tabelle, s, a);
    // Only a design whose steam questions set a real limit has one to
    // restore; a value kept from an earlier design, or none at all, would
    // otherwise turn into a steam limit read off the curve.
    double origine = s.Vapore ? s.acVapOri : 0;
    if (s.valRiduzioneAerante > 0 && origine > 0 && origine < 2) {
        Curva curva = scegliCurva(s);
        const auto aria = perditaAria(s);
        double d =
            s.CenereOFumo == 4
                ? tronca(calcolaRckDaAC(tabelle, origine, kCementoGenerico, kClasseFumo, 0, 28, aria) * kFattoreFumo)
                : arrotonda(calcolaRckDaAC(tabelle, origine, kCementoGenerico, curva.ccCemento, 0, 28, aria));
        double e = arrotonda(perAria(d, s.valRiduzioneAerante));
        return limitiRipristinati(ACRcksel, acPerResistenza(tabelle, s, e));
    }
    return limitiRipristinati(ACRcksel, origine);
}

LimitiRipristinati limitiRipristinati(double ACRcksel, double ACRiferimentoVap) {
    LimitiRipristinati limiti{ACRcksel, ACRiferimentoVap, ACRiferimentoVap, std::nullopt};
    if (ACRiferimentoVap == 0) {
        limiti.ACRiferimentoVap = 2;
        limiti.rapACScassero = 2;
    }
    return limiti;
}

}  // namespace rules
