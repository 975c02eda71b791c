#include "edition2014/questions/completion/completion_family_2014.h"

#include <array>

#include "edition2014/mix/aggregate_codes.h"
#include "edition2014/mix/design_row.h"
#include "questions/completion/completion_answers.h"
#include "wizard/dispatch_table.h"

namespace edition2014 {

namespace {

// The batch sheet, its title for moist aggregates with one blank before "del".
void risposta29() { questions::compilaDosaggi("Composizione con aggregati tal-quali del Mix "); }

constexpr std::array codici{
    wizard::Codice{"22", caso_22},
    wizard::Codice{"23", caso_23},
    wizard::Codice{"27", caso_27},
    wizard::Codice{"29", risposta29, false},
};

}  // namespace

void registraFamigliaCompletamento2014() { wizard::sovrapponiCodici(codici); }

}  // namespace edition2014
