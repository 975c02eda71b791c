#include "edition2014/questions/workability/workability_family_2014.h"

#include <array>

#include "edition2014/mix/final_mix.h"
#include "edition2014/questions/workability/workability_2014.h"
#include "questions/workability/aggregate_answers.h"
#include "wizard/dispatch_table.h"
#include "wizard/question_registry.h"
#include "wizard/question_window.h"

namespace edition2014 {

namespace {

// The density answer with this edition's proportioning.
void risposta21() { questions::case_21Con(proporziona); }

constexpr std::array codici{
    wizard::Codice{"16", metodo_16},      wizard::Codice{"19", metodo_19},  wizard::Codice{"19_1", nullptr, false},
    wizard::Codice{"19_x", risposta19_x}, wizard::Codice{"21", risposta21},
};

}  // namespace

void registraFamigliaLavorabilita2014() {
    wizard::registraDomande(finestreAggregati2014());
    wizard::sovrapponiCodici(codici);
}

}  // namespace edition2014
