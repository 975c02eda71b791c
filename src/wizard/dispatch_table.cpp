#include "wizard/dispatch_table.h"

#include <array>

#include "wizard/cement_answers.h"
#include "wizard/navigation.h"
#include "wizard/setup_answers.h"

namespace wizard {

namespace {

// In the order the dispatcher tests them; the codes are distinct.
constexpr std::array codici{
    Codice{"0", "", nuovoDesign},
    Codice{"IND", "", indietro},

    // Work and curing set-up
    Codice{"2", "frmQuery2", risposta2},
    Codice{"3", "frmQuery3", risposta3},
    Codice{"3_V", "frmQuery3_v", risposta3V},
    Codice{"3_V_X", "frmQuery3_v_x", risposta3VX},
    Codice{"3_V_X_X", "frmQuery3_v_x_x", risposta3VXX},
    Codice{"3_5", "frmQuery3_5", Caso3_5},

    // Cement type, designation and strength class
    Codice{"4", "frmQuery4", risposta4},
    Codice{"4_1", "frmQuery4_1", rispostaClasseCemento},
    Codice{"4_2", "frmQuery4_2", risposta4_2},
    Codice{"4_2_1", "frmQuery4_2_1", risposta4_2_1},
    Codice{"4_2_1_1", "frmQuery4_2_1_1", rispostaClasseCemento},
    Codice{"4_2_1_2", "frmQuery4_2_1_2", rispostaClasseCemento},
    Codice{"4_2_2", "frmQuery4_2_2", rispostaClasseCemento},
    Codice{"4_2_3", "frmQuery4_2_3", risposta4_2_3},
    Codice{"4_2_3_1", "frmQuery4_2_3_1", rispostaClasseCemento},
    Codice{"4_2_3_2", "frmQuery4_2_3_2", rispostaClasseCemento},
    Codice{"4_2_3_3", "frmQuery4_2_3_3", rispostaClasseCemento},
    Codice{"4_2_3_4", "frmQuery4_2_3_4", rispostaClasseCemento},
    Codice{"4_2_4", "frmQuery4_2_4", risposta4_2_4},
    Codice{"4_2_4_1", "frmQuery4_2_4_1", rispostaClasseCemento},
    Codice{"4_2_4_2", "frmQuery4_2_4_2", rispostaClasseCemento},
    Codice{"4_2_4_3", "frmQuery4_2_4_3", rispostaClasseCemento},
    Codice{"4_2_4_4", "frmQuery4_2_4_4", rispostaClasseCemento},
    Codice{"4_2_5", "frmQuery4_2_5", risposta4_2_5},
    Codice{"4_2_5_1", "frmQuery4_2_5_1", rispostaClasseCemento},
    Codice{"4_2_5_2", "frmQuery4_2_5_2", rispostaClasseCemento},
    Codice{"4_2_6", "frmQuery4_2_6", risposta4_2_6},
    Codice{"4_2_6_1", "frmQuery4_2_6_1", rispostaClasseCemento},
    Codice{"4_2_6_2", "frmQuery4_2_6_2", rispostaClasseCemento},
    Codice{"4_2_7", "frmQuery4_2_7", risposta4_2_7},
    Codice{"4_2_7_1", "frmQuery4_2_7_1", rispostaClasseCemento},
    Codice{"4_2_7_2", "frmQuery4_2_7_2", rispostaClasseCemento},
    Codice{"4_3", "frmQuery4_3", risposta4_3},
    Codice{"4_3_1", "frmQuery4_3_1", rispostaClasseCemento},
    Codice{"4_3_2", "frmQuery4_3_2", rispostaClasseCemento},
    Codice{"4_3_3", "frmQuery4_3_3", rispostaClasseCemento},
    Codice{"4_4", "frmQuery4_4", risposta4_4},
    Codice{"4_4_1", "frmQuery4_4_1", rispostaClasseCemento},
    Codice{"4_4_2", "frmQuery4_4_2", rispostaClasseCemento},
    Codice{"4_5", "frmQuery4_5", risposta4_5},
    Codice{"4_5_1", "frmQuery4_5_1", rispostaClasseCemento},
    Codice{"4_5_2", "frmQuery4_5_2", rispostaClasseCemento},
};

} // namespace

std::span<const Codice> tabellaCodici() { return codici; }

} // namespace wizard
