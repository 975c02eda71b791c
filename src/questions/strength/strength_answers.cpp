#include "questions/strength/strength_answers.h"

#include <algorithm>
#include <string>

#include "panel/panel_lines.h"
#include "panel/summary_panel.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "questions/rule_results.h"
#include "questions/strength/strength_lookups.h"
#include "rules/acceptance_control.h"
#include "rules/cover.h"
#include "rules/rounding.h"
#include "rules/strength_classes.h"
#include "rules/strength_curves.h"
#include "session/design_state.h"

namespace questions {

using session::DesignState;
using session::designState;

// Under control B the characteristic strength enters the curves with its
// margin whatever the specimens.
void limiteResistenzaRichiesta(bool controlloB) {
    DesignState& s = designState();
    const rules::TabelleRiferimento tabelle = tabelleDesign();
    const rules::Curva curva = rules::scegliCurva(s);
    double limite;
    if (s.CenereOFumo >= 1 && s.CenereOFumo <= 3) {
        limite =
            (controlloB || session::provini(s) == session::Provini::cubi)
                ? rules::calcolaACRequisito(tabelle, s.rckSel, rules::kCementoGenerico, curva.ccCemento, s.kDelta, 28)
                : rules::calcolaACRequisito(tabelle, s.rck28, rules::kCementoGenerico, curva.ccCemento, 0, 28);
    } else if (s.CenereOFumo == 4) {
        limite = rules::calcolaACRequisito(tabelle, s.rck28 / rules::kFattoreFumo, rules::kCementoGenerico,
                                           rules::kClasseFumo, 0, 28);
    } else {
        const basic::Integer centuplo = basic::toInteger(static_cast<long long>(s.rck28) * 100);
        const basic::Integer conAria = rules::intM(rules::perAria(centuplo / 100.0, s.valRiduzioneAerante));
        limite = rules::acCementoScelto(tabelle, s, s.additivoAerante ? conAria : s.rck28);
    }
    s.ACRiferimentoPrec = s.ACRiferimento;
    s.ACRcksel = limite;
    s.ACRiferimento = std::min(s.ACRiferimento, s.ACRcksel);
    panel::getAcRck28(s.ACRcksel);
}

bool resistenzaRaggiungibile(double richiesta) {
    const DesignState& s = designState();
    // What the cement reaches at 0.30 less the least margin, that of
    // control A; a cylinder strength is 0.8 of it.
    const double cubo = s.rckMax - 4.0;
    const double massima = session::provini(s) == session::Provini::cubi ? cubo : cubo * rules::kFattoreCilindroCubo;
    if (richiesta <= massima) return true;
    forms::msgBox("La resistenza richiesta è troppo alta per il cemento scelto.\r"
                  "Scegliere una resistenza non superiore a " +
                  basic::numberText(massima) + " N/mm².");
    return false;
}

void risposta11() {
    DesignState& s = designState();
    const double richiesta = basic::valComma(s.FormResponse);
    if (!resistenzaRaggiungibile(richiesta)) {
        forms::form("frmQuery11").show();
        return;
    }
    s.rckSel = basic::toInteger(richiesta);
    panel::getRck(s.rckSel);
    forms::form("frmQuery12").show();
}

void risposta12() {
    DesignState& s = designState();
    if (s.FormResponse != "A") {
        panel::getControlloQ("B");
        // Moved in: GCC 12 misreports copying a one-letter literal (-Wrestrict).
        s.tpoControllo = std::string{"B"};
        forms::form("frmQuery12_B").show();
        return;
    }
    panel::getControlloQ("A");
    s.tpoControllo = std::string{"A"};
    const bool cubi = session::provini(s) == session::Provini::cubi;
    s.kDelta = cubi ? 3.5 : 2.8;
    panel::getControlloQVal(s.kDelta);
    s.rckSelPrec = s.rckSel;
    s.rck28 = cubi ? basic::toInteger(static_cast<long long>(s.rckSel) + 4)
                   : rules::intM((s.rckSel + 3) / rules::kFattoreCilindroCubo);
    limiteResistenzaRichiesta(false);
    forms::form(finestraEsposizione).show();
}

void risposta12B() {
    DesignState& s = designState();
    const double scarto = basic::valComma(s.FormResponse);
    s.kDelta = rules::margineControlloB(scarto, session::provini(s));
    s.rck28 =
        basic::toInteger(static_cast<long long>(s.rckSel) + static_cast<long long>(rules::tronca(s.kDelta + 0.5)));
    s.rckSelPrec = s.rck28;
    panel::getControlloQVal(s.kDelta);
    limiteResistenzaRichiesta(true);
    forms::form(finestraEsposizione).show();
}

void risposta13(CalcoloCopriferro calcolaCopriferro) {
    DesignState& s = designState();
    if (s.FormResponse == "S") {
        s.Impermeabile = true;
        s.ACImpermeabile = 0.55;
        panel::getImperm(true);
    } else if (s.FormResponse == "N") {
        s.Impermeabile = false;
    }
    forms::form("frmQuery14").show();
    const rules::Copriferro copriferro = calcolaCopriferro(tabelleDesign(), s, s.Armatura ? 1 : 2);
    s.dimeCopriferro = copriferro.dimeCopriferro;
    // The warnings come over the panel as this answer leaves it.
    if (!copriferro.avvisi.empty()) panel::aggiornaPannello();
    for (const std::string& avviso : copriferro.avvisi) forms::msgBox(avviso);
}

}  // namespace questions
