/*
 * Rounding rules: halves to even, a floor of the decimal figure, and the Integer conversion.
 */
#include "rules/rounding.h"

#include <cmath>

namespace rules {

double arrotonda(double valore) { return basic::roundHalfEven(valore); }

double tronca(double valore) { return std::floor(basic::decimalFigure(valore)); }

basic::Integer intM(double valore) { return basic::toInteger(valore); }

}  // namespace rules
