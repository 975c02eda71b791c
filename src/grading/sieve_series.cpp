/*
 * Holds the two sieve series as constant tables, with the helpers that read them: record column
 * names, sizes by index, a sieve list in words and the maximum sizes a design may take. Every span
 * returned points into these static tables, so it stays valid for the whole run.
 */
#include "grading/sieve_series.h"

#include <array>

namespace grading {

namespace {

// The rows flagged for the fineness modulus are 63, 31.5, 16, 8, 4, 2, 1, 0.500, 0.250 and 0.125.
// Every row except 0.063 has its two flags equal.
constexpr std::array<Setaccio, 23> en{{
    {"160", 160, "160", false, false},
    {"125", 125, "125", false, false},
    {"100", 100, "100", false, false},
    {"80", 80, "80", false, false},
    {"63", 63, "63", true, true},
    {"50", 50, "50", false, false},
    {"40", 40, "40", false, false},
    {"31.5", 32, "32", true, true},
    {"25", 25, "25", false, false},
    {"20", 20, "20", false, false},
    {"16", 16, "16", true, true},
    {"14", 14, "14", false, false},
    {"12", 12, "12", false, false},
    {"10", 10, "10", false, false},
    {"8", 8, "8", true, true},
    {"6.3", 6.3, "6p3", false, false},
    {"4", 4, "4", true, true},
    {"2", 2, "2", true, true},
    {"1", 1, "1", true, true},
    {"0.500", 0.5, "0500", true, true},
    {"0.250", 0.25, "0250", true, true},
    {"0.125", 0.125, "0125", true, true},
    // The 0.063 mm sieve is kept in the columns of 0.075.
    {"0.063", 0.063, "0075", false, true},
}};

// Stored by position in the UNI EN columns, skipping 14, 10 and 6p3: the
// series code of the record tells how to read them.
constexpr std::array<Setaccio, 20> astm{{
    {"100", 100, "160", false, false},     {"76", 76, "125", true, false},
    {"63", 63, "100", false, false},       {"50", 50, "80", false, false},
    {"38.1", 38.1, "63", true, false},     {"31.5", 31.5, "50", false, false},
    {"25", 25, "40", false, false},        {"19.1", 19.1, "32", true, false},
    {"16.0", 16, "25", false, false},      {"13.2", 13.2, "20", false, false},
    {"9.520", 9.52, "16", true, false},    {"8.0", 8, "12", false, false},
    {"6.7", 6.7, "8", false, false},       {"4.760", 4.76, "4", true, false},
    {"2.390", 2.39, "2", true, false},     {"1.190", 1.19, "1", true, false},
    {"0.595", 0.595, "0500", true, false}, {"0.297", 0.297, "0250", true, false},
    {"0.149", 0.149, "0125", true, false}, {"0.075", 0.075, "0075", false, false},
}};

// Both lists start at 8 mm, rise in size and end at the coarsest sieve of their series.
constexpr std::array<std::string_view, 13> dMaxEN{"8",  "12", "16", "20",  "25",  "32", "40",
                                                  "50", "63", "80", "100", "125", "160"};
constexpr std::array<std::string_view, 12> dMaxASTM{"8",    "9.52", "13.2", "16", "19.1", "25",
                                                    "31.5", "38.1", "50",   "63", "76",   "100"};

}  // namespace

std::span<const Setaccio> serieSetacciEN() { return en; }
std::span<const Setaccio> serieSetacciASTM() { return astm; }

std::string colonna(char famiglia, const Setaccio& setaccio) {
    // Only the passing family of the 125 suffix is renamed: colonna('c', row 0.500) gives "c0500",
    // and colonna('i', row 125) gives "i120".
    if (famiglia == 'i' && setaccio.suffisso == "125") return "i120";
    return famiglia + std::string(setaccio.suffisso);
}

double dimensioneRiga(std::span<const Setaccio> serie, int indice) {
    // Negative or past-the-end indexes give 0 instead of reading outside the table.
    if (indice < 0 || static_cast<std::size_t>(indice) >= serie.size()) return 0;
    return serie[static_cast<std::size_t>(indice)].dimensione;
}

std::string testoVagli(std::span<const Setaccio> vagli) {
    std::string testo;
    for (std::size_t k = 0; k < vagli.size(); ++k) {
        // A separator goes before each label after the first: " e " before the last and ", "
        // before the others. One sieve gives its label alone, and none gives an empty text.
        if (k > 0) testo += k + 1 == vagli.size() ? " e " : ", ";
        // The label is read as a number and written back by basic::numberText, so "0.500" is shown
        // as that number in the user's notation, not as stored.
        testo += basic::numberText(basic::val(vagli[k].etichetta)) + " mm";
    }
    return testo;
}

std::span<const std::string_view> diametriMassimi(basic::Integer tipoVagli) {
    // Any series code other than serieUNIEN, ASTM's 1 included, gives the ASTM list.
    if (tipoVagli == serieUNIEN) return dMaxEN;
    return dMaxASTM;
}

}  // namespace grading
