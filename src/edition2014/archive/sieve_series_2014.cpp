/*
 * Holds the earlier edition's 20 sieves, coarsest first, as a fixed table offered through a span.
 * Each row gives the label shown, the size in mm, the text of its column names and two flags; the
 * last flag is false in every row. The column text follows the size, not the label: the last row
 * reads "0075" for 0.075 mm under the label "0.063".
 */
#include "edition2014/archive/sieve_series_2014.h"

#include <array>

namespace edition2014 {

namespace {

// No sieve here belongs to a base series; every row is entered.
constexpr std::array<grading::Setaccio, numeroVagli2014> serie{{
    {"160", 160, "160", false, false},
    {"125", 125, "125", false, false},
    {"100", 100, "100", false, false},
    {"80", 80, "80", false, false},
    {"63", 63, "63", true, false},
    {"50", 50, "50", false, false},
    {"40", 40, "40", false, false},
    {"32", 32, "32", true, false},
    {"25", 25, "25", false, false},
    {"20", 20, "20", false, false},
    {"16", 16, "16", true, false},
    {"12", 12, "12", false, false},
    {"8", 8, "8", true, false},
    {"4", 4, "4", true, false},
    {"2", 2, "2", true, false},
    {"1", 1, "1", true, false},
    {"0.500", 0.5, "0500", true, false},
    {"0.250", 0.25, "0250", true, false},
    {"0.125", 0.125, "0125", true, false},
    {"0.063", 0.075, "0075", false, false},
}};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const grading::Setaccio> serieSetacci2014() { return serie; }

}  // namespace edition2014
