#pragma once
// The twenty sieve positions the aggregate combination works on, 0 the
// coarsest, 19 the finest. The series (a design's TipoVagli) picks the
// sizes: 2 the UNI EN series, any other value the ASTM series. Both read
// the same twenty cumulative columns of the aggregate record.

#include <string>

#include "platform/basic/numbers.h"

namespace grading {

inline constexpr int numeroVagli = 20;

// Size in mm of a position in the series; 0 outside 0..19.
double dimensioneVaglio(int indice, basic::Integer tipoVagli);
// Position of a size in the series (exact comparison); a size that is not
// one of the twenty gives 0, as the coarsest sieve does.
basic::Integer dimensioniNum(double dime, basic::Integer tipoVagli);

// The cumulative-retained column of the aggregate record read into a
// position: "c160" ... "c0075".
std::string colonnaVaglio(int indice);
// True for the positions that count in the fineness modulus of the series.
bool vaglioModuloFinezza(int indice, basic::Integer tipoVagli);

}  // namespace grading
