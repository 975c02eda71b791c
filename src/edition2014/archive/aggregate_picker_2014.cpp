/*
 * Pins the earlier edition's picker to the UNI EN series.
 */
#include "edition2014/archive/aggregate_picker_2014.h"

#include "grading/sieve_series.h"

namespace edition2014 {

basic::Integer frmElencoAggregatiSel2014::serieMostrata() const { return grading::serieUNIEN; }

}  // namespace edition2014
