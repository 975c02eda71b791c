#pragma once
// The words in which a design refuses an aggregate whose archive row no
// longer can enter it (storage/archive_row_check.h) or is no longer one the
// codes question takes: the code, what its row no longer has, as the
// edition's windows name it, and after the codes question what to do from
// the window the user is in.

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

// Why the codes question would no longer take the row of a code of a
// complete list for a mix of maximum size dMaxMix: what it lacks, or,
// for a row it can use, a maximum size above the mix's. "" when it would.
std::string cambiatoNellElenco(const storage::AggregatoPerProgetto& esito, const ArchivioEdizione& archivio,
                               double dMaxMix);

// The windows a step after the codes question reads the rows from.
enum class PassoAggregati {
    Menu,           // the after-mix menu opening one of its sheets
    FoglioUmidita,  // Conferma of the moisture sheet
};

// The row as cambiatoNellElenco says it, then what to do from the window
// of the step: mend or restore it and repeat the step, else go on without
// it.
std::string rifiutoAggregatoCambiato(const storage::AggregatoPerProgetto& esito, const ArchivioEdizione& archivio,
                                     double dMaxMix, PassoAggregati passo);
// No row of the codes has the mix's maximum size any longer, naming them,
// then what to do from the window of the step.
std::string rifiutoSenzaDiametro(std::span<const std::string> codici, double dMaxMix, PassoAggregati passo);

}  // namespace questions
