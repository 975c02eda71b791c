#pragma once
// The earlier edition's design record: the current one without the sieve
// series, 68 columns, the same in MIXFILE and stampa. It saves, prints and
// reloads the earlier edition's designs.

#include "storage/design_record.h"

namespace edition2014 {

const storage::RigaMix& rigaMix2014();

// Questions 22 and 23 of the earlier edition: saving and printing with
// this record.
void caso_22();
void caso_23();

}  // namespace edition2014
