#pragma once
// The design's aggregates as the archive holds them when a step reads them:
// the rows of the codes in the slots, read together and checked as the
// codes question takes a complete list, so that a row another program
// moved, emptied or gave another size since the codes question took it
// never enters the design.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "grading/stored_aggregate.h"
#include "platform/basic/numbers.h"
#include "questions/completion/aggregate_refusals.h"
#include "storage/archive_row_check.h"

namespace questions {

// The codes of the design's aggregates: the first numeroDiAggregati of the
// slots.
std::span<const std::string> codiciDelProgetto();

// The series an edition takes the design's codes on: the design's
// (TipoVagli), or UNI EN for an edition with the UNI sieves only.
basic::Integer serieDeiCodici(const ArchivioEdizione& archivio);

// The design's list as the archive holds it now, checked as the codes
// question takes a complete list.
struct ElencoDelProgetto {
    // The figures of every row, in slot order, when the list is taken.
    std::vector<grading::AggregatoInArchivio> aggregati;
    // The first row the codes question would no longer take
    // (cambiatoNellElenco); none when it takes every row.
    std::optional<storage::AggregatoPerProgetto> rifiutata;
    // Some row has the mix's maximum size.
    bool conDiametroDelProgetto = false;
};
// The rows of the design's codes, read together on the design connection
// on the edition's series.
ElencoDelProgetto elencoDelProgetto(const ArchivioEdizione& archivio);

// The figures of the design's list, in slot order, for a step after the
// codes question. A list the codes question would no longer take is a
// situation the user can mend: a run-time error that names the code as the
// edition's windows do and says what to do from the window of the step.
std::vector<grading::AggregatoInArchivio> aggregatiDelProgetto(const ArchivioEdizione& archivio, PassoAggregati passo);

}  // namespace questions
