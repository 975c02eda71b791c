#pragma once
// The aggregate archive, table aggregati, which the programs of both
// editions share on one file and may change while another is in the middle
// of a design: every statement on it. A code is one for both series; a
// row's series is read as serieDellaRiga reads it, in the statements too.
// What a step reads for a design it reads through one check
// (storage/archive_row_check.h), in the read that takes the row; what a
// save checks it checks inside its write.

#include <map>
#include <span>
#include <string>
#include <vector>

#include "grading/stored_aggregate.h"
#include "platform/basic/numbers.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "storage/archive_row_check.h"

namespace storage {

// A row as a sieve sheet writes it: its columns and their values.
struct RecordAggregato {
    std::string codice;  // the code the row is stored under
    std::vector<std::string> colonne;
    db::Params valori;
    bool conSerie = true;  // it names TipoVaglio
};

enum class EsitoSalvataggio {
    Salvato,
    DaConfermare,  // the code is stored: nothing is written until the user agrees to replace it
    SuSerieASTM,   // a record without a series never replaces an ASTM aggregate
};

class ArchivioAggregati {
public:
    explicit ArchivioAggregati(db::Connection& connection) : connection_(connection) {}

    // The aggregates stored on a series, every column, in code order.
    db::Recordset elenco(basic::Integer tipoVaglio);
    // The same aggregates with the columns the picker shows.
    db::Recordset elencoPerScelta(basic::Integer tipoVaglio);
    // The row of a code on a series; empty when the code is not stored
    // there (another program may have stored it on the other one since a
    // list showed it).
    db::Recordset riga(const std::string& codice, basic::Integer tipoVaglio);
    // Deletes a code where it is stored on the series, nowhere else.
    void cancella(const std::string& codice, basic::Integer tipoVaglio);

    // Stores the record as one write that takes the lock before it reads,
    // so that what it finds still holds when it writes. A stored code is
    // replaced only with `sostituisci`. A record without its series (an
    // edition with UNI sieves only) never replaces an ASTM aggregate, and
    // over a UNI EN row keeps its series and the sieves it has no column
    // for, which are left empty when the record's sieve figures differ from
    // the stored ones: they no longer belong to the analysis. Nothing is
    // written unless it returns Salvato.
    EsitoSalvataggio salva(const RecordAggregato& record, bool sostituisci);

    // The row of a code checked for a design on the series `tipoVagli`.
    AggregatoPerProgetto perProgetto(const std::string& codice, basic::Integer tipoVagli);
    // The rows of the codes, read together, each checked for a design on
    // the series `tipoVagli`, in the order of the codes.
    std::vector<AggregatoPerProgetto> delProgetto(std::span<const std::string> codici, basic::Integer tipoVagli);
    // The names of the codes stored on a series, by code; a code not stored
    // on it has none.
    std::map<std::string, std::string> nomi(std::span<const std::string> codici, basic::Integer tipoVaglio);

private:
    void riscriviSenzaSerie(const RecordAggregato& record);
    void inserisci(const RecordAggregato& record);

    db::Connection& connection_;
};

}  // namespace storage
