/*
 * Wires the cement family into the wizard: registraFamigliaCemento registers the window rows from
 * finestreCemento, then this table mapping each answer code to its handler. Each of the eleven
 * choice codes has its own handler, and each of the 25 class codes goes to rispostaClasseCemento.
 */
#include "questions/cement/cement_family.h"

#include <array>

#include "questions/cement/cement_answers.h"
#include "questions/cement/cement_windows.h"
#include "questions/question_names.h"
#include "wizard/dispatch_table.h"
#include "wizard/question_window.h"

namespace questions {

namespace {

// The codes must match those of the rows built in cement_windows.cpp. The window names in
// cement_answers.cpp carry the same codes ("frmQuery4_2_1" for "4_2_1"), so adding a window means
// adding an entry in all three places.
constexpr std::array codici{
    wizard::Codice{"4", risposta4},
    wizard::Codice{"4_1", rispostaClasseCemento},
    wizard::Codice{"4_2", risposta4_2},
    wizard::Codice{"4_2_1", risposta4_2_1},
    wizard::Codice{"4_2_1_1", rispostaClasseCemento},
    wizard::Codice{"4_2_1_2", rispostaClasseCemento},
    wizard::Codice{"4_2_2", rispostaClasseCemento},
    wizard::Codice{"4_2_3", risposta4_2_3},
    wizard::Codice{"4_2_3_1", rispostaClasseCemento},
    wizard::Codice{"4_2_3_2", rispostaClasseCemento},
    wizard::Codice{"4_2_3_3", rispostaClasseCemento},
    wizard::Codice{"4_2_3_4", rispostaClasseCemento},
    wizard::Codice{"4_2_4", risposta4_2_4},
    wizard::Codice{"4_2_4_1", rispostaClasseCemento},
    wizard::Codice{"4_2_4_2", rispostaClasseCemento},
    wizard::Codice{"4_2_4_3", rispostaClasseCemento},
    wizard::Codice{"4_2_4_4", rispostaClasseCemento},
    wizard::Codice{"4_2_5", risposta4_2_5},
    wizard::Codice{"4_2_5_1", rispostaClasseCemento},
    wizard::Codice{"4_2_5_2", rispostaClasseCemento},
    wizard::Codice{"4_2_6", risposta4_2_6},
    wizard::Codice{"4_2_6_1", rispostaClasseCemento},
    wizard::Codice{"4_2_6_2", rispostaClasseCemento},
    wizard::Codice{"4_2_7", risposta4_2_7},
    wizard::Codice{"4_2_7_1", rispostaClasseCemento},
    wizard::Codice{"4_2_7_2", rispostaClasseCemento},
    wizard::Codice{"4_3", risposta4_3},
    wizard::Codice{"4_3_1", rispostaClasseCemento},
    wizard::Codice{"4_3_2", rispostaClasseCemento},
    wizard::Codice{"4_3_3", rispostaClasseCemento},
    wizard::Codice{"4_4", risposta4_4},
    wizard::Codice{"4_4_1", rispostaClasseCemento},
    wizard::Codice{"4_4_2", rispostaClasseCemento},
    wizard::Codice{"4_5", risposta4_5},
    wizard::Codice{"4_5_1", rispostaClasseCemento},
    wizard::Codice{"4_5_2", rispostaClasseCemento},
};

}  // namespace

void registraFamigliaCemento() {
    registraDomande(finestreCemento());
    wizard::registraCodici(codici);
}

}  // namespace questions
