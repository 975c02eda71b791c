/*
 * Builds the table that ties each answer code of the exposure windows to the handler it runs, then
 * registers that table together with the windows' rows. The template corrente binds a handler that
 * takes an edition to kEsposizione. Each instantiation becomes a distinct function with no
 * arguments, so it fits the same table slot as the plain handlers. The direct-choice codes 0_5,
 * 1B, 1B_X, 1B_X_F and 0_3 are the only entries that pass false as the third field.
 */
#include "questions/exposure/exposure_family.h"

#include <array>

#include "questions/exposure/direct_choice_answers.h"
#include "questions/exposure/exposure_answers.h"
#include "questions/exposure/exposure_windows.h"
#include "questions/question_names.h"
#include "wizard/dispatch_table.h"
#include "wizard/question_window.h"

namespace questions {

namespace {

// An answer that settles a class, with this edition's way of settling it.
template <void (*risposta)(const EdizioneEsposizione&)> void corrente() { risposta(kEsposizione); }

// The codes are window codes, and nomeDomanda turns each into its window name, such as "1_6_4"
// into "frmQuery1_6_4". Codes 1_6_13 and 1_6_4_x share the one handler rispostaGeloIdraulico.
constexpr std::array codici{
    wizard::Codice{"1", risposta1},
    wizard::Codice{"1_1", corrente<risposta1_1>},
    wizard::Codice{"1_1_4", corrente<risposta1_1_4>},
    wizard::Codice{"1_2", corrente<risposta1_2>},
    wizard::Codice{"1_3", corrente<risposta1_3>},
    wizard::Codice{"1_3_n", corrente<risposta1_3_n>},
    wizard::Codice{"1_3_n_s", corrente<risposta1_3_n_s>},
    wizard::Codice{"1_4", risposta1_4},
    wizard::Codice{"1_4_2", risposta1_4_2},
    wizard::Codice{"1_4_2_n", corrente<risposta1_4_2_n>},
    wizard::Codice{"1_4_2_n_s", risposta1_4_2_n_s},
    wizard::Codice{"1_4_1", risposta1_4_1},
    wizard::Codice{"1_4_1_s", risposta1_4_1_s},
    wizard::Codice{"1_4_1_s_1", risposta1_4_1_s_1},
    wizard::Codice{"1_4_1_s_x", corrente<risposta1_4_1_s_x>},
    wizard::Codice{"1_4_1_n", corrente<risposta1_4_1_n>},
    wizard::Codice{"1_5", corrente<risposta1_5>},
    wizard::Codice{"1_5_1", corrente<risposta1_5_1>},
    wizard::Codice{"1_5_3", corrente<risposta1_5_3>},
    wizard::Codice{"1_6", risposta1_6},
    wizard::Codice{"1_6_13", corrente<rispostaGeloIdraulico>},
    wizard::Codice{"1_6_4", risposta1_6_4},
    wizard::Codice{"1_6_4_x", corrente<rispostaGeloIdraulico>},
    wizard::Codice{"0_5", metodo0_5, false},  // the methods of the direct choice retire their windows
    wizard::Codice{"1B", metodo1b, false},
    wizard::Codice{"1B_X", corrente<metodo1b_x>, false},
    wizard::Codice{"1B_X_F", metodo1b_x_f, false},
    wizard::Codice{"0_3", metodo0_3, false},
};

}  // namespace

void registraFamigliaEsposizione() {
    // registraDomande copies the rows and names each one before the engine receives them.
    registraDomande(finestreEsposizione());
    wizard::registraCodici(codici);
}

}  // namespace questions
