#include "rules/final_strength.h"

#include <algorithm>

#include "rules/reference_lookup.h"
#include "rules/rounding.h"
#include "rules/strength_classes.h"
#include "rules/strength_curves.h"
#include "session/connection.h"

namespace rules {

void rckFinaleDallaCurva(VarianteFinale variante) {
    session::DesignState& s = session::designState();
    if (!variante.curvaSoloConAriaOFumo || s.additivoAerante || s.CenereOFumo == 4) {
        Curva curva = scegliCurva(s);
        Chiave chiave = chiaveCurva(curva.deCemento, curva.ccCemento, 28, "coAcquaCemento >= ", s.ACRiferimento);
        db::Recordset rs = primaRiga(session::cnn1(),
                                     "SELECT * FROM tpCemento WHERE deCemento = ? And ccCemento = ? "
                                     "And ggStagionatura = 28 And coAcquaCemento >= ? ORDER BY coAcquaCemento",
                                     {curva.deCemento, curva.ccCemento, s.ACRiferimento}, chiave);
        double v = numero(rs, "varck", chiave);
        double fattore = s.CenereOFumo == 4 ? kFattoreFumo : 1;
        if (s.additivoAerante) {
            double ridotta = v * fattore * (100 - s.valRiduzioneAerante) / 100;
            s.rckFinale = variante.ariaArrotondata ? intM(ridotta) : basic::toInteger(tronca(ridotta));
        } else {
            s.rckFinale = intM(v * fattore);
        }
    }
    if (variante.sovrappiuFumo && s.CenereOFumo == 4) s.rckFinale = intM(s.rckFinale + kFattoreFumo);
    basic::Integer richiesta = intM(s.rckSel + s.kDelta);
    s.rckFinale = std::max(s.rckFinale, richiesta);
    if (s.ACRcksel != s.ACRiferimento) return;
    if (session::provini(s) == session::Provini::cubi) {
        s.rckFinale = richiesta;
    } else if (variante.cilindroDaClasse) {
        s.rckFinale = intM(ConvRFck(s.rckSel, 2) + s.kDelta / kFattoreCilindroCubo);
    } else {
        s.rckFinale = intM(richiesta / kFattoreCilindroCubo);
    }
}

void calcolaRckFinale() { calcolaRckFinaleCon(CorreggiDatiFinali); }

void calcolaRckFinaleCon(Correzione correggiDatiFinali) {
    calcolaAc();
    rckFinaleDallaCurva(true);
    correggiDatiFinali();
}

void limiteFlessione(double richiesta) {
    session::DesignState& s = session::designState();
    s.rckFlessioneSel = richiesta;
    double quadrato = s.rckFlessioneSel * s.rckFlessioneSel / (s.Kf * s.Kf);
    s.rckrif = intM(quadrato);
    double x = arrotonda(perAria(quadrato, s.valRiduzioneAerante));
    s.ACRiferimentoPrec = s.ACRiferimento;
    s.ACFlesTraz = acFlesTraz(x);
    s.ACRiferimento = std::min(s.ACRiferimento, s.ACFlesTraz);
}

void rckFinaleFlessioneVapore(Correzione correggiDatiFinali) {
    calcolaRckFinaleCon(correggiDatiFinali);
    session::DesignState& s = session::designState();
    if (s.ACRiferimento != s.ACRcksel && s.accValCE != s.valClasseEsposizione &&
        s.ACRiferimento == s.valClasseEsposizione)
        s.rckFinale = s.rckCE;
}

}  // namespace rules
