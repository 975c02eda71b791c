#include "rules/rounding.h"

#include <charconv>
#include <cmath>

namespace rules {

double decimale(double valore) {
    if (!std::isfinite(valore) || valore == 0) return valore;
    char testo[32];
    auto* fine = std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::scientific, 14).ptr;
    double letto = valore;
    std::from_chars(testo, fine, letto);
    return letto;
}

double arrotonda(double valore) { return basic::roundHalfEven(decimale(valore)); }

double tronca(double valore) { return std::floor(decimale(valore)); }

basic::Integer intM(double valore) { return basic::toInteger(decimale(valore)); }

}  // namespace rules
