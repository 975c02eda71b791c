#pragma once
// The arithmetic of a sieve analysis, free of any window: reading the
// numbers of the sheet, percentages cut to one decimal, maximum size and
// fineness modulus.

#include <span>
#include <string_view>

#include "grading/sieve_series.h"

namespace aggregates {

// A number typed or shown on the sheet: the leading number, with a comma
// taken as the decimal point (the sheet shows decimals with the locale's
// separator, so that is how users type them).
double leggiNumero(std::string_view testo);

// A value the entry engine takes: exactly "0", or a number above 0.
bool valoreAccettato(std::string_view testo);

// Rounded down to one decimal (66.66 gives 66.6, never 66.7).
double troncaAlDecimo(double valore);
// parte as a percentage of totale, rounded down to one decimal.
double percentualeTroncata(double parte, double totale);

// The size of the sieve above the first row whose cumulative % retained
// reaches 5; the search stops at the last row; 0 when the first row does.
double diametroMassimo(std::span<const double> cumulativi, std::span<const grading::Setaccio> serie);

// Sum of the cumulative % retained on the fineness-modulus sieves, divided
// by 100 and rounded down to one decimal.
double moduloFinezza(std::span<const double> cumulativi, std::span<const grading::Setaccio> serie);

}  // namespace aggregates
