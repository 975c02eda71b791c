#include "edition2014/mix/aggregate_codes.h"

#include "edition2014/archive/combination_2014.h"
#include "questions/completion/completion_answers.h"

namespace edition2014 {

// The archive has one sieve series: a code is looked up by itself.
void caso_27() { questions::caso_27({.soloSerieDelProgetto = false, .ricavaDatiFinali = ricavaDatiFinali}); }

}  // namespace edition2014
