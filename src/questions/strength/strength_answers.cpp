/*
 * Holds the answers to the strength class, acceptance control and impermeability questions. Each
 * one reads the typed answer from FormResponse in the shared design state, writes the values it
 * derives back into that state, updates panel lines and opens the next window by name. risposta11
 * checks the class against the cement before storing it. risposta12 and risposta12B set the margin
 * kDelta and the target rck28 for control A or B, and both end in limiteResistenzaRichiesta.
 * risposta13 records impermeability and then works out the cover with the rule it is given.
 */
#include "questions/strength/strength_answers.h"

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
#include "session/design_state.h"

namespace questions {

using session::DesignState;
using session::designState;

void limiteResistenzaRichiesta(rules::TipoControllo controllo) {
    DesignState& s = designState();
    const double limite = rules::acResistenzaRichiesta(tabelleDesign(), s, controllo);
    // ACRcksel is stored first because abbassaRiferimento and the panel line both read it from the
    // state.
    s.ACRcksel = limite;
    abbassaRiferimento(s, s.ACRcksel);
    panel::getAcRck28(s.ACRcksel);
}

bool resistenzaRaggiungibile(double richiesta) {
    const DesignState& s = designState();
    const double massima = rules::resistenzaRichiestaMassima(s.rckMax, session::provini(s));
    // A request equal to the maximum is still accepted.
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
        // When the class is refused, nothing is stored and frmQuery11 is shown again so a lower
        // class can be typed.
        forms::form("frmQuery11").show();
        return;
    }
    s.rckSel = basic::toInteger(richiesta);
    panel::getRck(s.rckSel);
    forms::form("frmQuery12").show();
}

void risposta12() {
    DesignState& s = designState();
    // Any answer other than "A" takes the B path. kDelta and rck28 are then set later, by
    // risposta12B.
    if (s.FormResponse != "A") {
        panel::getControlloQ("B");
        // Moved in: GCC 12 misreports copying a one-letter literal (-Wrestrict).
        s.tpoControllo = std::string{"B"};
        forms::form("frmQuery12_B").show();
        return;
    }
    panel::getControlloQ("A");
    s.tpoControllo = std::string{"A"};
    const session::Provini provini = session::provini(s);
    s.kDelta = rules::margineControlloA(provini);
    panel::getControlloQVal(s.kDelta);
    // Under control A, rckSelPrec keeps the class itself. Under control B it takes rck28.
    s.rckSelPrec = s.rckSel;
    s.rck28 = rules::rck28ControlloA(s.rckSel, provini);
    limiteResistenzaRichiesta(rules::TipoControllo::A);
    forms::form(finestraEsposizione).show();
}

void risposta12B() {
    DesignState& s = designState();
    const double scarto = basic::valComma(s.FormResponse);
    s.kDelta = rules::margineControlloB(scarto, session::provini(s));
    s.rck28 = rules::rck28ControlloB(s.rckSel, s.kDelta, rules::SommaMargine::margineArrotondato);
    s.rckSelPrec = s.rck28;
    panel::getControlloQVal(s.kDelta);
    limiteResistenzaRichiesta(rules::TipoControllo::B);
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
    // frmQuery14 is shown before the cover is computed, so any warning boxes appear over it.
    forms::form("frmQuery14").show();
    const rules::Copriferro copriferro = calcolaCopriferro(tabelleDesign(), s, s.Armatura ? 1 : 2);
    s.dimeCopriferro = copriferro.dimeCopriferro;
    // The warnings come over the panel as this answer leaves it.
    if (!copriferro.avvisi.empty()) panel::aggiornaPannello();
    for (const std::string& avviso : copriferro.avvisi) forms::msgBox(avviso);
}

}  // namespace questions
