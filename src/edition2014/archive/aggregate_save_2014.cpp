#include "edition2014/archive/aggregate_save_2014.h"

#include "aggregates/entry/sieve_sheet.h"
#include "edition2014/archive/aggregate_record_2014.h"

namespace edition2014 {

void salvaAggregato2014(aggregates::SchedaAnalisi& scheda) {
    // The grams column is in use while its first box shows: in grams mode
    // once a total is typed, or after loading a record kept in grams.
    scheda.salvaLettura(leggiRecord2014(scheda, scheda.txtGrammi(1).visible));
}

}  // namespace edition2014
