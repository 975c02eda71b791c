#pragma once
// The earlier edition's design record: the current one without the sieve
// series, 68 columns, the same in MIXFILE and stampa. It saves, prints and
// reloads the earlier edition's designs.

#include <string>

#include "storage/design_record.h"

namespace edition2014 {

const storage::RigaMix& rigaMix2014();

// Reloading a saved design with this record: closes the design list,
// loads the row, shows the summary panel, rewrites stampa and opens the
// summary sheet; the design connection is opened anew. An empty or unknown
// name tells the user and leaves everything as it is.
void caricaDati(const std::string& name);

}  // namespace edition2014
