#include "edition2014/questions/workability/workability_family_2014.h"

#include <array>

#include "edition2014/mix/final_mix.h"
#include "edition2014/mix/mix_water.h"
#include "edition2014/questions/workability/workability_2014.h"
#include "questions/question_names.h"
#include "questions/workability/aggregate_answers.h"
#include "questions/workability/workability_windows.h"
#include "wizard/dispatch_table.h"
#include "wizard/question_window.h"

namespace edition2014 {

namespace {

// The acrylic water reducer and the density answer with this edition's
// quantities and proportioning.
constexpr std::array codici{
    wizard::Codice{"16", metodo_16},
    wizard::Codice{"19", metodo_19},
    wizard::Codice{"19_1", nullptr, false},
    wizard::Codice{"19_x", risposta19_x},
    wizard::Codice{"20_SA", [] { questions::risposta20_SA(kRigaAcqua2014); }},
    wizard::Codice{"21", [] { questions::case_21(kRegoleMiscela2014); }},
};

}  // namespace

void registraFamigliaLavorabilita2014() {
    questions::registraDomande(finestreAggregati2014());
    // The water-reducer windows show the mix without a reducer by this
    // edition's quantities.
    questions::registraDomande(questions::finestreRiduttori(kRigaAcqua2014));
    wizard::sovrapponiCodici(codici);
}

}  // namespace edition2014
