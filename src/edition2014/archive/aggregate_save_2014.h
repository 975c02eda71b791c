#pragma once
// SALVA of the earlier edition's sheet: the sheet becomes one row of
// aggregati, replacing a stored row of the same code once the user agrees,
// and the sheet closes.

namespace aggregates {
class SchedaAnalisi;
}

namespace edition2014 {

void salvaAggregato2014(aggregates::SchedaAnalisi& scheda);

}  // namespace edition2014
