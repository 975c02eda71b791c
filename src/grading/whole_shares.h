#pragma once
// Whole numbers for the shares of a whole (the weight percentages of a
// combination, the masses of its aggregates) that add up as the shares do.

#include <vector>

namespace grading {

// Each share rounded by `arrotonda`; where the rounded shares then add up
// to more or less than the exact sum rounded, the shares that rounding
// moved furthest (the largest remainders) give or take one each until they
// do. Among equal remainders the earlier share ends with the unit, whichever
// way the rounding went: it is the first to take one and the last to give
// one (the shares of a combination go finest first, so a tie favours the
// finer aggregate). Shares that already add up keep their rounding.
std::vector<long long> quoteIntere(const std::vector<double>& esatte, double (*arrotonda)(double));

}  // namespace grading
