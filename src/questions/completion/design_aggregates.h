#pragma once
// The design's aggregates as the archive holds them when a step reads them:
// the rows of the codes in the slots, checked for the design's series, so
// that a row another program moved or emptied since the codes question
// took it never enters the design.

#include <vector>

#include "grading/stored_aggregate.h"

namespace questions {

// The figures of the first numeroDiAggregati codes of the slots, in slot
// order, read together on the design connection; a code the archive no
// longer holds as the design needs it is a run-time error that names it.
std::vector<grading::AggregatoInArchivio> aggregatiDelProgetto();

}  // namespace questions
