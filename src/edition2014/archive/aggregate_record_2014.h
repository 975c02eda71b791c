#pragma once
// The earlier edition's row of aggregati: 89 columns, without the sieve
// series and without the 14, 10 and 6.3 mm sieves, which its sheet does
// not hold.

#include "aggregates/entry/sheet_reading.h"

namespace edition2014 {

inline constexpr int colonneRecord2014 = 89;

// Reads the sheet into the 89 columns in the order the archive keeps them.
// Without the grams column in use (its first box hidden) the sample mass,
// the grams and the partial percentages are 0.
aggregates::LetturaScheda leggiRecord2014(const aggregates::SchedaAnalisi& scheda, bool grammiInUso);

}  // namespace edition2014
