#pragma once
// Reloading a saved design: its MIXFILE row back into the design state, the
// main quantities on the summary panel, the row printed again.

#include <string>

#include "storage/design_record.h"

namespace sheets {

// Opens the saved design of that name with the edition's record: closes
// the design list, loads the row, shows the summary panel, rewrites stampa
// and opens the summary sheet; the design connection is opened anew. An
// empty or unknown name tells the user and leaves everything as it is.
void caricaDati(const std::string& name, const storage::RigaMix& riga);

}  // namespace sheets
