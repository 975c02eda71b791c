#pragma once
// The automatic combination of the earlier edition. It is the current
// edition's combination on the series whose sizes the earlier edition
// knows (the UNI EN positions, 160 to 0.075 mm, with every chart point
// drawn); the earlier edition has no choice of series, so the design is
// pinned to it.

#include <span>

#include "grading/stored_aggregate.h"

namespace edition2014 {

// Loads the aggregates of codiciAggregati, given by their figures in slot
// order, combines them against the design's curve, works out the volume and
// weight percentages and rewrites table Grafico. The caller shows the chart
// next.
void ricavaDatiFinali(std::span<const grading::AggregatoInArchivio> aggregati);

}  // namespace edition2014
