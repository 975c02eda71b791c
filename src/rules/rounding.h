#pragma once
// Roundings of the rules. Arithmetic on decimal figures (ratios, margins,
// the factors 0.8 and 1.3) leaves binary noise: 2.8 / 0.8 comes out as
// 3.4999999999999996. Rounding and cutting work on the value as 15
// significant digits show it, so they land where the decimal figures say
// (2.8 / 0.8 is 3.5, which rounds to 4).

#include "platform/basic/numbers.h"

namespace rules {

// The value with 15 significant digits.
double decimale(double valore);
// Nearest whole number, halves to the even neighbour, without a 16-bit
// limit (intermediate results).
double arrotonda(double valore);
// Int: the largest whole number not above the value.
double tronca(double valore);
// Nearest whole number, halves to the even neighbour, as a 16-bit Integer
// (OverflowError outside the range).
basic::Integer intM(double valore);

}  // namespace rules
