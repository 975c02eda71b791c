#include "edition2014/archive/aggregate_record_2014.h"

namespace edition2014 {

// The earlier edition's table has no sieve-series column.
aggregates::LetturaScheda leggiRecord2014(const aggregates::SchedaAnalisi& scheda, bool grammiInUso) {
    return aggregates::leggiRecord(scheda, {.grammiInUso = grammiInUso, .conTipoVaglio = false});
}

}  // namespace edition2014
