#pragma once
// Reloading a design saved by the earlier edition: its MIXFILE row back
// into the design state, the main quantities on the summary panel, the row
// printed again.

#include <string>

#include "platform/db/recordset.h"
#include "shell/design_state.h"

namespace edition2014 {

// Copies the current row of a MIXFILE result into the state; what the row
// does not hold (the sieve series among it) keeps its value.
void leggiRigaMix(const db::Recordset& row, shell::DesignState& state);

// Opens the saved design of that name: closes the design list, loads the
// row, shows the summary panel, rewrites stampa and opens the summary
// sheet; the design connection is opened anew. An empty or unknown name
// tells the user and leaves everything as it is.
void caricaDati(const std::string& name);

}  // namespace edition2014
