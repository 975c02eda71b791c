#include "edition2014/questions/strength/strength_2014.h"

#include "edition2014/mix/cover.h"
#include "edition2014/mix/strength_classes.h"
#include "panel/panel_lines.h"
#include "panel/panel_steps.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "questions/rule_results.h"
#include "questions/strength/flexural_answers.h"
#include "questions/strength/steam_strength_answers.h"
#include "questions/strength/strength_answers.h"
#include "rules/acceptance_control.h"
#include "rules/final_strength.h"
#include "rules/rounding.h"
#include "session/design_state.h"

namespace edition2014 {

namespace {

using session::designState;

void mostra(const char* finestra) { forms::form(finestra).show(); }

}  // namespace

void risposta12B() {
    session::DesignState& s = designState();
    // The window hands over a whole number.
    const double scarto = basic::val(s.FormResponse);
    s.kDelta = rules::margineControlloB(scarto, session::provini(s));
    s.rck28 = rules::rck28ControlloB(s.rckSel, s.kDelta, rules::SommaMargine::sommaTroncata);
    s.rckSelPrec = rules::intM(s.rckSel + s.kDelta);
    panel::getControlloQVal(s.kDelta);
    questions::limiteResistenzaRichiesta(rules::TipoControllo::B);
    mostra(questions::finestraEsposizione);
}

void risposta13() { questions::risposta13(calcolaCopriferro); }

void risposta14() {
    session::DesignState& s = designState();
    if (s.FormResponse == "N") {
        s.rFlesTraz = "";
        if (s.Vapore) {
            mostra("frmQuery16");
            questions::applica(s, rules::calcolaRckFinale(questions::tabelleDesign(), s, kClassi2014));
            panel::mostraResistenzaFinale();
        } else {
            mostra("frmQuery15");
        }
        return;
    }
    // The labels of the reachable values are the current edition's; only the
    // requirement's word differs.
    questions::risposta14();
    if (s.FormResponse == "1") s.rFlesTraz = "Flessione";
    else if (s.FormResponse == "2") s.rFlesTraz = "Trazione";
}

void risposta14_1_1() { questions::calcolaFlessionedashell(kClassi2014); }

// The window comes before the final strength on the panel here.
void risposta14_2_1() {
    questions::risposta14_2_1("Trazione", kClassi2014, [] {
        mostra("frmQuery16");
        panel::mostraResistenzaFinale();
    });
}

void risposta5() {
    // The current answer, with the word the earlier edition stores for
    // cylinders: every rule after it tells cubes by "Cubici" alone, so the
    // windows it opens see the same specimens.
    questions::risposta5();
    session::DesignState& s = designState();
    if (s.FormResponse != "2") return;
    s.Cubici = "Cylinder";
    panel::getCubici(s.Cubici);
}

}  // namespace edition2014
