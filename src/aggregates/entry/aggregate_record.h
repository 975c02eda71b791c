#pragma once
// The row of table aggregati that a sieve-analysis sheet stands for: its
// columns in the order the archive lists them, and their values.

#include <optional>
#include <string>
#include <vector>

#include "platform/db/connection.h"

namespace aggregates {

struct RecordAggregato {
    std::string codice;  // the code the row is stored under
    std::vector<std::string> colonne;
    db::Params valori;
    bool conSerie = true;  // it names TipoVaglio
};

// Either the row, or the message that names the value that is no number
// or is out of its limits.
struct LetturaScheda {
    std::optional<RecordAggregato> record;
    std::string errore;
};

// "INSERT INTO aggregati (...) VALUES (?, ...)" for the record's columns.
std::string istruzioneInsert(const RecordAggregato& record);

}  // namespace aggregates
