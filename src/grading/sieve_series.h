#pragma once
// The two sieve series of the aggregate archive, coarsest sieve first: the
// label shown beside each row, its size, the columns that store it in the
// aggregate record and the rows that count in the fineness modulus. The
// sieve-analysis sheets, the grading and the maximum-size question all read
// them from here.

#include <span>
#include <string>
#include <string_view>

#include "platform/basic/numbers.h"

namespace grading {

// TipoVagli of a design and TipoVaglio of an aggregate record.
inline constexpr basic::Integer serieASTM = 1;
inline constexpr basic::Integer serieUNIEN = 2;

struct Setaccio {
    std::string_view etichetta;  // as the sheet shows it: "31.5", "0.500"
    double dimensione;           // mm; can differ from the label (31.5 is 32)
    std::string_view suffisso;   // of the columns g, p, c, i: "32", "6p3", "0075"
    bool moduloFinezza;          // counts in the fineness modulus
    bool base;                   // UNI EN base series (never in ASTM)
};

std::span<const Setaccio> serieSetacciEN();    // 23 rows, 160 to 0.063 mm
std::span<const Setaccio> serieSetacciASTM();  // 20 rows, 100 to 0.075 mm

// The record column of a row for one family: 'g' grams, 'p' partial %,
// 'c' cumulative %, 'i' passing %. The passing column of suffix 125 is
// i120.
std::string colonna(char famiglia, const Setaccio& setaccio);

// Size of the row with 0-based index; 0 outside the series (-1 included).
double dimensioneRiga(std::span<const Setaccio> serie, int indice);

// The sieves in words, by their labels in the user's notation: "14 mm,
// 10 mm e 6,3 mm".
std::string testoVagli(std::span<const Setaccio> vagli);

// The maximum aggregate sizes a design can take in a series, as the answer
// must be typed ("." as the decimal point): 13 for UNI EN, 12 for ASTM.
std::span<const std::string_view> diametriMassimi(basic::Integer tipoVagli);

}  // namespace grading
