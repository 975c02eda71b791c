/*
 * Registers the workability family in two steps: first the question windows that
 * finestreLavorabilita and finestreAggregati build, then the table binding each answer code to its
 * handler. The handlers of 20_SA and 21 need an argument (the water row, the mix rules), so they
 * are wrapped in captureless lambdas and every entry keeps the same no-argument form.
 */
#include "questions/workability/workability_family.h"

#include <array>

#include "questions/question_names.h"
#include "questions/workability/aggregate_answers.h"
#include "questions/workability/workability_answers.h"
#include "questions/workability/workability_windows.h"
#include "rules/mix_design.h"
#include "rules/mix_quantities.h"
#include "wizard/dispatch_table.h"
#include "wizard/question_window.h"

namespace questions {

namespace {

// Each code here must equal the codice of a registered row; the array's length and element type
// are deduced from the entries, so adding a code means adding a line only.
constexpr std::array codici{
    wizard::Codice{"16", risposta16},
    wizard::Codice{"17", risposta17},
    wizard::Codice{"18", risposta18},
    wizard::Codice{"18_ec", risposta18_ec},
    wizard::Codice{"18_SR", risposta18_SR},
    wizard::Codice{"18_SA", risposta18_SA},
    wizard::Codice{"19", risposta19},
    wizard::Codice{"19_1", risposta19_1},
    wizard::Codice{"19_x", risposta19_x},
    wizard::Codice{"20", risposta20},
    wizard::Codice{"20_SF", risposta20_SF},
    wizard::Codice{"20_SA", [] { risposta20_SA(rules::kRigaAcqua); }},
    wizard::Codice{"21", [] { case_21(rules::kRegoleMiscela); }},
};

}  // namespace

void registraFamigliaLavorabilita() {
    registraDomande(finestreLavorabilita());
    registraDomande(finestreAggregati());
    wizard::registraCodici(codici);
}

}  // namespace questions
