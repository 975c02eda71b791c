// The earlier edition's dispatcher entries over the current table, its
// windows, its panel texts and its strength loss for entrained air.

#include <array>

#include "edition2014/flow/exposure_2014.h"
#include "edition2014/flow/flow_2014.h"
#include "edition2014/flow/formwork_2014.h"
#include "edition2014/flow/setup_2014.h"
#include "edition2014/flow/strength_2014.h"
#include "edition2014/flow/workability_2014.h"
#include "edition2014/mix/aggregate_codes.h"
#include "edition2014/mix/design_row.h"
#include "edition2014/mix/final_mix.h"
#include "rules/summary_panel.h"
#include "shell/air_entrainment.h"
#include "wizard/completion_answers.h"
#include "wizard/question_window.h"

namespace edition2014 {

namespace {

using wizard::Codice;

// The density answer: the proportioning takes its density from the answer.
void risposta21() { case_21(0); }

// The batch sheet, its title for moist aggregates with one blank before "del".
void risposta29() { wizard::compilaDosaggi("Composizione con aggregati tal-quali del Mix "); }

constexpr std::array codici{
    // Codes of the current edition only: unknown here.
    Codice{"0_3", "", nullptr},
    Codice{"19_1", "", nullptr},

    Codice{"2", "frmQuery2", risposta2},
    Codice{"3_V", "frmQuery3_v", risposta3V},
    Codice{"3_V_X", "frmQuery3_v_x", risposta3VX},
    Codice{"5", "frmQuery5", risposta5},

    Codice{"12_B", "frmQuery12_B", risposta12B},
    Codice{"13", "frmQuery13", risposta13},
    Codice{"14", "frmQuery14", risposta14},
    // The flexural value retires its window itself.
    Codice{"14_1_1", "", risposta14_1_1},
    Codice{"14_2_1", "frmQuery14_2_1", risposta14_2_1},

    Codice{"15", "frmQuery15", risposta15},
    Codice{"15_x_x_n", "frmQuery15_x_x_n", risposta15_x_x_n},
    Codice{"15b", "frmQuery15b", metodo_15b},

    Codice{"1_3_n_s", "frmQuery1_3_n_s", risposta1_3_n_s},
    // The direct choice: the methods retire their windows.
    Codice{"1B", "", metodo1b},
    Codice{"1B_X_F", "", metodo1b_x_f},
    Codice{"1B_X_F_X", "", metodo1b_x_f_x},

    Codice{"16", "frmQuery16", metodo_16},
    Codice{"19", "frmQuery19", metodo_19},
    Codice{"19_x", "frmQuery19_x", risposta19_x},
    // The proportioning retires its window itself.
    Codice{"21", "", risposta21},
    // Saving and printing with the earlier edition's row.
    Codice{"22", "frmQuery22", caso_22},
    Codice{"23", "frmQuery23", caso_23},
    // A code is looked up in the one series of the archive.
    Codice{"27", "frmQuery27", caso_27},
    Codice{"29", "", risposta29},
};

rules::TestiPannello testiPannello2014() {
    return rules::TestiPannello{
        .separatoreCemento = " ",
        .ac1 = "==> (a/c)1   = ",
        .ac2 = "==> (a/c)2   = ",
        .ac3 = "==> (a/c)3   = 0.55",
        .ac4 = "==> (a/c)4   = ",
        .ac5 = "==> (a/c)5   = ",
        .acMin = "<== (a/c)min = ",
        .fckPerCilindri = false,
        .consistenzaNumerica = true,
    };
}

} // namespace

std::span<const Codice> codiciFlusso2014() { return codici; }

std::vector<wizard::QuestionRow> finestreFlusso2014() {
    std::vector<wizard::QuestionRow> righe;
    for (auto&& gruppo : {finestreEsposizione2014(), finestreResistenza2014(), finestreScassero2014(),
                          finestreAggregati2014()})
        righe.insert(righe.end(), gruppo.begin(), gruppo.end());
    return righe;
}

void registraFlusso2014() {
    wizard::registraDomande(finestreFlusso2014());
    wizard::sovrapponiCodici(codiciFlusso2014());
    rules::impostaTestiPannello(testiPannello2014());
    shell::riduzioneAeranteEdizione() = kRiduzioneAerante2014;
}

} // namespace edition2014
