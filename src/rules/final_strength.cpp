#include "rules/final_strength.h"

#include <algorithm>

#include "rules/reference_lookup.h"
#include "rules/rounding.h"
#include "rules/state_guard.h"
#include "rules/strength_classes.h"
#include "rules/strength_curves.h"
#include "rules/summary_panel.h"
#include "rules/wizard_windows.h"
#include "shell/connection.h"

namespace rules {

namespace {

// Final strength steps 1 to 7 of the steam-cured case: the governing ratio,
// the curve, the class.
void resistenzaFinaleVapore(Correzione correggiDatiFinali) {
    calcolaAc();
    rckFinaleDallaCurva(true);
    correggiDatiFinali();
}

}  // namespace

void rckFinaleDallaCurva(VarianteFinale variante) {
    shell::DesignState& s = shell::designState();
    if (!variante.curvaSoloConAriaOFumo || s.additivoAerante || s.CenereOFumo == 4) {
        Curva curva = scegliCurva(s);
        Chiave chiave = chiaveCurva(curva.deCemento, curva.ccCemento, 28, "coAcquaCemento >= ", s.ACRiferimento);
        db::Recordset rs = primaRiga(shell::cnn1(),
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
    if (shell::provini(s) == shell::Provini::cubi) {
        s.rckFinale = richiesta;
    } else if (variante.cilindroDaClasse) {
        s.rckFinale = intM(ConvRFck(s.rckSel, 2) + s.kDelta / kFattoreCilindroCubo);
    } else {
        s.rckFinale = intM(richiesta / kFattoreCilindroCubo);
    }
}

void calcolaRckFinale() { calcolaRckFinaleCon(CorreggiDatiFinali); }

void calcolaRckFinaleCon(Correzione correggiDatiFinali) {
    StatoIntatto guardia;
    resistenzaFinaleVapore(correggiDatiFinali);
    mostraResistenzaFinale();
}

void calcolaFlessionedashell() { calcolaFlessionedashellCon(CorreggiDatiFinali); }

void calcolaFlessionedashellCon(Correzione correggiDatiFinali) {
    ritiraFinestra("frmQuery14_1_1");
    StatoIntatto guardia;
    shell::DesignState& s = shell::designState();
    s.rckFlessioneSel = basic::valComma(s.FormResponse);
    sfondo().getFlesTraz("Flessione", s.rckFlessioneSel);

    double quadrato = s.rckFlessioneSel * s.rckFlessioneSel / (s.Kf * s.Kf);
    s.rckrif = intM(quadrato);
    double x = arrotonda(perAria(quadrato, s.valRiduzioneAerante));
    s.ACRiferimentoPrec = s.ACRiferimento;
    s.ACFlesTraz = acFlesTraz(x);
    s.ACRiferimento = std::min(s.ACRiferimento, s.ACFlesTraz);
    sfondo().getACFlesTraz(s.ACFlesTraz);

    if (!s.Vapore) {
        mostraFinestra("frmQuery15");
        return;
    }
    mostraFinestra("frmQuery16");
    resistenzaFinaleVapore(correggiDatiFinali);
    if (s.ACRiferimento == s.ACRcksel) {
        sfondo().getRckFinale(s.rckSel);
    } else if (s.accValCE == s.valClasseEsposizione) {
        sfondo().getRckFinale(intM(s.rckFinale - intM(s.kDelta)));
    } else if (s.ACRiferimento == s.valClasseEsposizione) {
        s.rckFinale = s.rckCE;
    }
}

void mostraResistenzaFinale() {
    const shell::DesignState& s = shell::designState();
    sfondo().getACMin(s.ACRiferimento);
    sfondo().getRckFinale(s.ACRiferimento == s.ACRcksel ? s.rckSel : intM(s.rckFinale - intM(s.kDelta)));
}

void mostraDatiScassero() {
    const shell::DesignState& s = shell::designState();
    frmSfondo& pannello = sfondo();
    pannello.getACVapore(s.rapACScassero);
    pannello.getDatiScassero(s.ggScassero, s.tempScassero);
    pannello.getRcmScassero(s.rckScassero);
    mostraResistenzaFinale();
}

}  // namespace rules
