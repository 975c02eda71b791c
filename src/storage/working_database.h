#pragma once
// The working database at start: created from the supplied template when
// it is missing (template_copy.h), checked when it is there, and what the
// user is told when it cannot be used.

#include <string>

#include "storage/template_copy.h"

namespace storage {

struct EsitoDatabase {
    enum class Stato {
        Pronto,         // there and usable
        Creato,         // copied from the template just now
        SolaLettura,    // usable for reading only: the program goes on
        Inutilizzabile  // the program cannot go on
    };
    Stato stato = Stato::Pronto;
    // What the user is told ("" when Pronto): what is wrong, the full path
    // and what to change in the file `fileIni`.
    std::string messaggio;
};

// Makes the configured database ready (databaseFile()), creating it from
// `modello` when missing (creaDaModello). Never changes a database that is
// there.
EsitoDatabase preparaDatabase(const std::string& modello, const std::string& fileIni);

}  // namespace storage
