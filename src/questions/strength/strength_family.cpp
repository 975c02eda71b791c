#include "questions/strength/strength_family.h"

#include <array>

#include "panel/panel_steps.h"
#include "questions/openers.h"
#include "questions/question_names.h"
#include "questions/strength/flexural_answers.h"
#include "questions/strength/formwork_answers.h"
#include "questions/strength/steam_strength_answers.h"
#include "questions/strength/steam_strength_panel.h"
#include "questions/strength/strength_answers.h"
#include "questions/strength/strength_windows.h"
#include "rules/cover.h"
#include "rules/strength_classes.h"
#include "wizard/dispatch_table.h"
#include "wizard/question_window.h"

namespace questions {

namespace {

// This edition's formwork answers: a cylinder strength at removal counts in
// cube figures, and the consistency class follows.
constexpr ScasseroEdizione scassero{rules::kClassi, true, apeturaFinestra16oLumo05};

// Where the editions' answers differ, this edition's cover, class rounding,
// and after the tensile value under steam curing the final strength on the
// panel before the next question.
constexpr std::array codici{
    wizard::Codice{"5", risposta5},
    wizard::Codice{"6", risposta6},
    wizard::Codice{"7", risposta7},
    wizard::Codice{"8", risposta8},
    wizard::Codice{"9", risposta9},
    wizard::Codice{"10", risposta10},
    wizard::Codice{"11", risposta11},
    wizard::Codice{"12", risposta12},
    wizard::Codice{"12_B", risposta12B},
    wizard::Codice{"13", [] { risposta13(rules::calcolaCopriferro); }},
    wizard::Codice{"14", risposta14},
    wizard::Codice{"14_1", risposta14_1},
    wizard::Codice{"14_1_1", [] { calcolaFlessionedashell(rules::kClassi); }},
    wizard::Codice{"14_2", risposta14_2},
    wizard::Codice{"14_2_1",
                   [] {
                       risposta14_2_1("Tensile", rules::kClassi, [] {
                           panel::mostraResistenzaFinale();
                           apeturaFinestra16oLumo05();
                       });
                   }},
    wizard::Codice{"15", [] { risposta15(scassero); }},
    wizard::Codice{"15_x", risposta15_x},
    wizard::Codice{"15_x_x", risposta15_x_x},
    wizard::Codice{"15_x_x_n", [] { risposta15_x_x_n(scassero); }},
};

}  // namespace

void registraFamigliaResistenza() {
    registraDomande(finestreResistenza());
    registraPannelloVapore();
    wizard::registraCodici(codici);
}

}  // namespace questions
