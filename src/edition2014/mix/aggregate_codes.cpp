#include "edition2014/mix/aggregate_codes.h"

#include "edition2014/archive/combination_2014.h"
#include "edition2014/archive/sieve_series_2014.h"
#include "questions/completion/completion_answers.h"

namespace edition2014 {

// The edition knows the UNI sieves only: a row of the archive on them, with
// a figure for each of its 20.
void caso_27() { questions::caso_27({.archivio = archivio2014, .ricavaDatiFinali = ricavaDatiFinali}); }

}  // namespace edition2014
