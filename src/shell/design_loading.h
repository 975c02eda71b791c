#pragma once
// Reloading a saved design: its MIXFILE row back into the design state, the
// main quantities on the summary panel, the row printed again.

#include <string>

#include "platform/db/recordset.h"
#include "shell/design_saving.h"
#include "shell/design_state.h"

namespace shell {

// Copies the current row of a MIXFILE result into the state. Fields the
// row does not hold keep their values.
void leggiRigaMix(const db::Recordset& row, DesignState& state);

// Opens the saved design of that name: closes the design list, loads the
// row, shows the summary panel, rewrites stampa and opens the summary
// sheet; the design connection is opened anew. An empty or unknown name
// tells the user and leaves everything as it is.
void caricaDati(const std::string& name);

// The edition's reader of a MIXFILE row into the state.
using LettoreRiga = void (*)(const db::Recordset& row, DesignState& state);
// caricaDati with the edition's reader and writer of the design row.
void caricaDatiCon(const std::string& name, LettoreRiga leggi, ScrittoreRiga scrivi);

}  // namespace shell
