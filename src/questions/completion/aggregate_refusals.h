#pragma once
// The words in which a design refuses an aggregate whose archive row no
// longer can enter it (storage/archive_row_check.h): the code, what its row
// no longer has, as the edition's windows name it, and after the codes
// question what to do from the window the user is in.

#include <span>
#include <string>

#include "grading/sieve_series.h"
#include "storage/archive_row_check.h"

namespace questions {

// How an edition's windows know the archive.
struct ArchivioEdizione {
    // The design's series (TipoVagli), where a code of the other is none;
    // otherwise the UNI sieves only, and a row on the ASTM series is one
    // the edition can neither show nor mend.
    bool serieDelProgetto;
    // The sieves of its sheets, whose labels name an empty figure.
    std::span<const grading::Setaccio> (*vagli)();
};

// Whether the row is on the ASTM series, which an edition with the UNI
// sieves only can neither show nor mend.
bool suVagliSconosciuti(const storage::AggregatoPerProgetto& esito, const ArchivioEdizione& archivio);

// What the row no longer has, naming its code: "L'aggregato G20 non ha in
// archivio il vaglio 2 mm". "" for a usable row.
std::string mancanzaAggregato(const storage::AggregatoPerProgetto& esito, const ArchivioEdizione& archivio);

// The windows a step after the codes question reads the rows from.
enum class PassoAggregati {
    Codici,         // the combination of a complete list
    Menu,           // the after-mix menu opening one of its sheets
    FoglioUmidita,  // Conferma of the moisture sheet
};

// The row as mancanzaAggregato says it, then what to do from the window of
// the step: mend or restore it and repeat the step, else go on without it.
std::string rifiutoAggregatoCambiato(const storage::AggregatoPerProgetto& esito, const ArchivioEdizione& archivio,
                                     PassoAggregati passo);

}  // namespace questions
