#pragma once
// Roundings of the rules, on the value as its decimal digits show it
// (basic::decimalFigure): 2.8 / 0.8 is 3.5, which rounds to 4, though the
// binary quotient is 3.4999999999999996.

#include "platform/basic/numbers.h"

namespace rules {

// Nearest whole number, halves to the even neighbour, without a 16-bit
// limit (intermediate results).
double arrotonda(double valore);
// Int: the largest whole number not above the value.
double tronca(double valore);
// Nearest whole number, halves to the even neighbour, as a 16-bit Integer
// (OverflowError outside the range).
basic::Integer intM(double valore);

}  // namespace rules
