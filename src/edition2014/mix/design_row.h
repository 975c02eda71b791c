#pragma once
// The earlier edition's design record: the current one without the sieve
// series, 68 columns, the same in MIXFILE and stampa. It saves and prints
// the earlier edition's designs, and reloads those of either edition.

#include "storage/design_record.h"

namespace edition2014 {

const storage::RigaMix& rigaMix2014();

}  // namespace edition2014
