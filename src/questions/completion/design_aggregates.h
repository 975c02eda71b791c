#pragma once
// The design's aggregates as the archive holds them when a step reads them:
// the rows of the codes in the slots, checked for the design's series, so
// that a row another program moved or emptied since the codes question
// took it never enters the design.

#include <span>
#include <string>
#include <vector>

#include "grading/stored_aggregate.h"
#include "questions/completion/aggregate_refusals.h"

namespace questions {

// The codes of the design's aggregates: the first numeroDiAggregati of the
// slots.
std::span<const std::string> codiciDelProgetto();

// The figures of the first numeroDiAggregati codes of the slots, in slot
// order, read together on the design connection. A code the archive no
// longer holds as the design needs it is a situation the user can mend: a
// run-time error that names it as the edition's windows do and says what to
// do from the window of the step.
std::vector<grading::AggregatoInArchivio> aggregatiDelProgetto(const ArchivioEdizione& archivio, PassoAggregati passo);

}  // namespace questions
