#include "wizard/dispatch_table.h"

#include <array>

#include "grading/custom_combination.h"
#include "rules/direct_selection.h"
#include "rules/final_strength.h"
#include "rules/mix_design.h"
#include "shell/design_saving.h"
#include "wizard/aggregate_answers.h"
#include "wizard/cement_answers.h"
#include "wizard/completion_answers.h"
#include "wizard/flexural_answers.h"
#include "wizard/formwork_answers.h"
#include "wizard/exposure_answers.h"
#include "wizard/navigation.h"
#include "wizard/setup_answers.h"
#include "wizard/steam_strength_answers.h"
#include "wizard/strength_answers.h"
#include "wizard/workability_answers.h"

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

    // Specimens and steam-cured strengths
    Codice{"5", "frmQuery5", risposta5},
    Codice{"6", "frmQuery6", risposta6},
    Codice{"7", "frmQuery7", risposta7},
    Codice{"8", "frmQuery8", risposta8},
    Codice{"9", "frmQuery9", risposta9},
    Codice{"10", "frmQuery10", risposta10},

    // Strength class, acceptance control and impermeability
    Codice{"11", "frmQuery11", risposta11},
    Codice{"12", "frmQuery12", risposta12},
    Codice{"12_B", "frmQuery12_B", risposta12B},
    Codice{"13", "frmQuery13", risposta13},

    // Flexural and tensile strength; the flexural value retires its window itself
    Codice{"14", "frmQuery14", risposta14},
    Codice{"14_1", "frmQuery14_1", risposta14_1},
    Codice{"14_1_1", "", rules::calcolaFlessionedashell},
    Codice{"14_2", "frmQuery14_2", risposta14_2},
    Codice{"14_2_1", "frmQuery14_2_1", risposta14_2_1},

    // Formwork removal
    Codice{"15", "frmQuery15", risposta15},
    Codice{"15_x", "frmQuery15_x", risposta15_x},
    Codice{"15_x_x", "frmQuery15_x_x", risposta15_x_x},
    Codice{"15_x_x_n", "frmQuery15_x_x_n", risposta15_x_x_n},

    // Exposure class: the guided questions
    Codice{"1", "frmQuery1", risposta1},
    Codice{"1_1", "frmQuery1_1", risposta1_1},
    Codice{"1_1_4", "frmQuery1_1_4", risposta1_1_4},
    Codice{"1_2", "frmQuery1_2", risposta1_2},
    Codice{"1_3", "frmQuery1_3", risposta1_3},
    Codice{"1_3_n", "frmQuery1_3_n", risposta1_3_n},
    Codice{"1_3_n_s", "frmQuery1_3_n_s", risposta1_3_n_s},
    Codice{"1_4", "frmQuery1_4", risposta1_4},
    Codice{"1_4_2", "frmQuery1_4_2", risposta1_4_2},
    Codice{"1_4_2_n", "frmQuery1_4_2_n", risposta1_4_2_n},
    Codice{"1_4_2_n_s", "frmQuery1_4_2_n_s", risposta1_4_2_n_s},
    Codice{"1_4_1", "frmQuery1_4_1", risposta1_4_1},
    Codice{"1_4_1_s", "frmQuery1_4_1_s", risposta1_4_1_s},
    Codice{"1_4_1_s_1", "frmQuery1_4_1_s_1", risposta1_4_1_s_1},
    Codice{"1_4_1_s_x", "frmQuery1_4_1_s_x", risposta1_4_1_s_x},
    Codice{"1_4_1_n", "frmQuery1_4_1_n", risposta1_4_1_n},
    Codice{"1_5", "frmQuery1_5", risposta1_5},
    Codice{"1_5_1", "frmQuery1_5_1", risposta1_5_1},
    Codice{"1_5_3", "frmQuery1_5_3", risposta1_5_3},
    Codice{"1_6", "frmQuery1_6", risposta1_6},
    Codice{"1_6_13", "frmQuery1_6_13", rispostaGeloIdraulico},
    Codice{"1_6_4", "frmQuery1_6_4", risposta1_6_4},
    Codice{"1_6_4_x", "frmQuery1_6_4_x", rispostaGeloIdraulico},
    // Exposure class: the direct choice; the methods retire their windows.
    Codice{"0_5", "", rules::metodo0_5},
    Codice{"1B", "", rules::metodo1b},
    Codice{"1B_X", "", rules::metodo1b_x},
    Codice{"1B_X_F", "", rules::metodo1b_x_f},
    Codice{"0_3", "", rules::metodo0_3},

    // Consistency, transport and workability loss
    Codice{"16", "frmQuery16", risposta16},
    Codice{"17", "frmQuery17", risposta17},
    Codice{"18", "frmQuery18", risposta18},
    Codice{"18_ec", "frmQuery18_ec", risposta18_ec},
    Codice{"18_SR", "frmQuery18_SR", risposta18_SR},
    Codice{"18_SA", "frmQuery18_SA", risposta18_SA},

    // Sieve series, maximum size, aggregate type, water reducers, density
    Codice{"19", "frmQuery19", risposta19},
    Codice{"19_1", "frmQuery19_1", risposta19_1},
    Codice{"19_x", "frmQuery19_x", risposta19_x},
    Codice{"20", "frmQuery20", risposta20},
    Codice{"20_SF", "frmQuery20_SF", risposta20_SF},
    Codice{"20_SA", "frmQuery20_SA", risposta20_SA},
    // The proportioning retires its window itself.
    Codice{"21", "", rules::case_21},

    // Saving the design and printing its summary sheet
    Codice{"22", "frmQuery22", shell::caso_22},
    Codice{"23", "frmQuery23", shell::caso_23},

    // The aggregates of the mix and the after-mix loop; the menu and the two
    // sheets are never stacked.
    Codice{"24", "frmQuery24", risposta24},
    Codice{"26", "frmQuery26", risposta26},
    Codice{"27", "frmQuery27", caso_27},
    Codice{"28", "", caso_28},
    Codice{"29", "", risposta29},
    Codice{"30", "", grading::graficoPersonalizzato},
};

} // namespace

std::span<const Codice> tabellaCodici() { return codici; }

namespace {
std::span<const Codice>& sovrapposizione() {
    static std::span<const Codice> codici;
    return codici;
}
} // namespace

void sovrapponiCodici(std::span<const Codice> codici) { sovrapposizione() = codici; }
void rimuoviSovrapposizione() { sovrapposizione() = {}; }

const Codice* cercaCodice(std::string_view codice) {
    for (const Codice& voce : sovrapposizione())
        if (voce.codice == codice) return &voce;
    for (const Codice& voce : tabellaCodici())
        if (voce.codice == codice) return &voce;
    return nullptr;
}

} // namespace wizard
