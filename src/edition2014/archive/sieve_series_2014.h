#pragma once
// The one sieve series of the earlier edition: 20 sieves from 160 mm to
// 0.075 mm, index 0 the coarsest. Its sheet rows, the columns of its
// aggregate record, the rows of the grading matrix and the sieve rows of
// the chart are all addressed by this index. The grading works on the
// current edition's UNI EN positions, which are these sizes.

#include <span>

#include "grading/sieve_series.h"
#include "questions/completion/aggregate_refusals.h"

namespace edition2014 {

inline constexpr int numeroVagli2014 = 20;

// The series as the sheet shows it. The finest sieve is labelled "0.063"
// but measures 0.075 mm wherever a size is computed with.
std::span<const grading::Setaccio> serieSetacci2014();

// The archive as this edition's windows know it: the UNI sieves of its
// sheet only.
inline constexpr questions::ArchivioEdizione archivio2014{.serieDelProgetto = false, .vagli = serieSetacci2014};

}  // namespace edition2014
