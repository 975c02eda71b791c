#pragma once
// The row of table aggregati that a sieve-analysis sheet stands for: its
// columns in the order the archive lists them, and their values read off
// the sheet.

#include <optional>
#include <string>
#include <vector>

#include "platform/db/connection.h"

namespace aggregates {

class SchedaAnalisi;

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

// Reads the sheet with an edition's choices: whether the grams are part of
// the analysis (otherwise the sample mass, the grams and the partial
// percentages are taken as 0, as the save writes them), and whether the row
// carries its sieve series (TipoVaglio).
struct VarianteRecord {
    bool grammiInUso;
    bool conTipoVaglio;
};
LetturaScheda leggiRecord(const SchedaAnalisi& scheda, VarianteRecord variante);

// "INSERT INTO aggregati (...) VALUES (?, ...)" for the record's columns.
std::string istruzioneInsert(const RecordAggregato& record);

}  // namespace aggregates
