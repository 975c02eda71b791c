#pragma once
// The one sieve series of the earlier edition: 20 sieves from 160 mm to
// 0.075 mm, index 0 the coarsest. Its sheet rows, the columns of its
// aggregate record, the rows of the grading matrix and the sieve rows of
// the chart are all addressed by this index.

#include <span>

#include "grading/sieve_series.h"
#include "platform/basic/numbers.h"

namespace edition2014 {

inline constexpr int numeroVagli2014 = 20;

// The series as the sheet shows it. The finest sieve is labelled "0.063"
// but measures 0.075 mm wherever a size is computed with.
std::span<const grading::Setaccio> serieSetacci2014();

// Size in mm of a sieve index; 0 outside 0..19.
double dimensioneVaglio(basic::Integer indice);
// Index of the sieve of exactly this size; 0 (as 160 mm) for any other.
basic::Integer dimensioniNum(double dime);

}  // namespace edition2014
