#pragma once
// Whether a stored row of the aggregate archive can enter a design: on the
// design's sieve series, with a maximum size, a cumulative figure on each
// of the twenty sieve positions the combination reads (never the 14, 10
// and 6,3 mm sieves, which a row of the earlier edition lacks), and numbers
// within their limits. Every step of a design takes its rows through this
// one check, read by the archive (storage/aggregate_archive.h).

#include <optional>
#include <string>
#include <vector>

#include "grading/stored_aggregate.h"
#include "platform/basic/numbers.h"
#include "platform/db/recordset.h"
#include "platform/db/value.h"

namespace storage {

// The series of a row that holds a TipoVaglio no program knows.
inline constexpr basic::Integer nessunaSerie = 0;

// The series of a stored row, read one way everywhere, as the archive's
// statements compare it: 1 (ASTM) or 2 (UNI EN) as stored; a row without
// one (the earlier edition's) is on UNI EN; any other value (1.5, 0, 3, a
// text) is on none.
basic::Integer serieDellaRiga(const db::Value& tipoVaglio);

enum class Idoneita {
    Usabile,
    Assente,               // no row of the code
    FuoriSerie,            // the row is on another series, or on none
    SenzaDiametroMassimo,  // empty, or a number not above 0: the ideal curve divides by it
    VagliVuoti,            // a sieve position without a figure
    ValoreNonAmmesso,      // a figure that is no number, or out of its limits
};

// What the check found, the first fault in the order of Idoneita.
struct AggregatoPerProgetto {
    Idoneita idoneita = Idoneita::Assente;
    std::string codice;                      // as looked up; the archive's spelling once found
    basic::Integer serie = nessunaSerie;     // the row's (serieDellaRiga)
    std::optional<double> dMax;              // as stored, when a number
    std::vector<int> posizioniVuote;         // VagliVuoti: coarsest first
    std::string difetto;                     // ValoreNonAmmesso: the words that follow "ha in archivio "
    grading::AggregatoInArchivio aggregato;  // Usabile: its figures
};

// Checks `riga`, the stored row of `codice` (empty for none), for a design
// on the series `tipoVagli`.
AggregatoPerProgetto verificaPerProgetto(const db::Recordset& riga, const std::string& codice,
                                         basic::Integer tipoVagli);

}  // namespace storage
