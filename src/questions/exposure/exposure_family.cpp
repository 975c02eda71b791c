#include "questions/exposure/exposure_family.h"

#include <array>

#include "questions/exposure/direct_choice_answers.h"
#include "questions/exposure/exposure_answers.h"
#include "questions/exposure/exposure_windows.h"
#include "wizard/dispatch_table.h"
#include "wizard/question_registry.h"
#include "wizard/question_window.h"

namespace questions {

namespace {

constexpr std::array codici{
    wizard::Codice{"1", risposta1},
    wizard::Codice{"1_1", risposta1_1},
    wizard::Codice{"1_1_4", risposta1_1_4},
    wizard::Codice{"1_2", risposta1_2},
    wizard::Codice{"1_3", risposta1_3},
    wizard::Codice{"1_3_n", risposta1_3_n},
    wizard::Codice{"1_3_n_s", risposta1_3_n_s},
    wizard::Codice{"1_4", risposta1_4},
    wizard::Codice{"1_4_2", risposta1_4_2},
    wizard::Codice{"1_4_2_n", risposta1_4_2_n},
    wizard::Codice{"1_4_2_n_s", risposta1_4_2_n_s},
    wizard::Codice{"1_4_1", risposta1_4_1},
    wizard::Codice{"1_4_1_s", risposta1_4_1_s},
    wizard::Codice{"1_4_1_s_1", risposta1_4_1_s_1},
    wizard::Codice{"1_4_1_s_x", risposta1_4_1_s_x},
    wizard::Codice{"1_4_1_n", risposta1_4_1_n},
    wizard::Codice{"1_5", risposta1_5},
    wizard::Codice{"1_5_1", risposta1_5_1},
    wizard::Codice{"1_5_3", risposta1_5_3},
    wizard::Codice{"1_6", risposta1_6},
    wizard::Codice{"1_6_13", rispostaGeloIdraulico},
    wizard::Codice{"1_6_4", risposta1_6_4},
    wizard::Codice{"1_6_4_x", rispostaGeloIdraulico},
    wizard::Codice{"0_5", metodo0_5, false},  // the methods of the direct choice retire their windows
    wizard::Codice{"1B", metodo1b, false},
    wizard::Codice{"1B_X", metodo1b_x, false},
    wizard::Codice{"1B_X_F", metodo1b_x_f, false},
    wizard::Codice{"0_3", metodo0_3, false},
};

}  // namespace

void registraFamigliaEsposizione() {
    wizard::registraDomande(finestreEsposizione());
    wizard::registraCodici(codici);
}

}  // namespace questions
