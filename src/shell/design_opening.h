#pragma once
// Carica's last step: the saved design chosen in the list becomes the
// design at work, shown on its summary sheet.

#include <string>

#include "storage/design_record.h"

namespace shell {

// What opening a saved design did.
enum class Caricamento {
    Caricato,
    NessunaScelta,  // no name given
    NonPiuSalvato,  // no design is saved under the name (any more)
};
// Opens the saved design of that name with the edition's record: closes
// the design list, loads the row, shows the summary panel, rewrites stampa
// and opens the summary sheet. An empty name tells the user; it and a name
// no longer saved leave everything as it is. A row that holds no design is
// refused as a situation naming the design and the column, with the list
// and the design in memory as they were.
Caricamento caricaDati(const std::string& name, const storage::RigaMix& riga);

}  // namespace shell
