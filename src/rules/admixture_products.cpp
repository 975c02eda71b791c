/*
 * Holds the fixed table of admixture products and three look-ups over it. prodottoAdditivo finds a
 * product by a linear scan on its trimmed code, doseDelCodice reads the dose from the code's own
 * text, and chiliAdditivo turns a dose into kilograms of admixture.
 */
#include "rules/admixture_products.h"

#include <array>
#include <string>

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace rules {

namespace {

// The plain retarder reduces no water; the 1.8 % acrylic dose saves 34 % of
// the water, though its option says 37 %.
constexpr std::array<ProdottoAdditivo, 18> kProdotti{{
    {"R", "Ritardante", 0, 50},
    {"FR 0.36", "Fluidificante ritardante", 7, 50},
    {"SR 0.8", "Superfluidificante ritardante", 12, 40},
    {"SR 1.0", "Superfluidificante ritardante", 15, 45},
    {"SP 1.2", "Superfluidificante ritardante", 20, 50},
    {"PL 0.36", "Fluidificante", 7, 0},
    {"SF 0.8", "Superfluidificante", 12, 0},
    {"SF 1.0", "Superfluidificante", 15, 0},
    {"SF 1.2", "Superfluidificante", 20, 0},
    {"SF 1.5", "Superfluidificante", 25, 0},
    {"SF 2.0", "Superfluidificante", 30, 0},
    {"SF 2.5", "Superfluidificante", 32, 0},
    {"SA 0.6", "Superfluidificante acrilico", 15, 50},
    {"SA 0.8", "Superfluidificante acrilico", 20, 60},
    {"SA 1.0", "Superfluidificante acrilico", 25, 75},
    {"SA 1.2", "Superfluidificante acrilico", 27, 85},
    {"SA 1.5", "Superfluidificante acrilico", 30, 90},
    {"SA 1.8", "Superfluidificante acrilico", 34, 95},
}};

}  // namespace

std::span<const ProdottoAdditivo> prodottiAdditivi() { return kProdotti; }

const ProdottoAdditivo* prodottoAdditivo(std::string_view codice) {
    // Only the blanks are ignored: the match is exact otherwise, so "SR 0.8 " finds its product
    // while "sr 0.8" returns nullptr.
    const std::string cercato = basic::trim(codice);
    for (const ProdottoAdditivo& p : kProdotti)
        if (p.codice == cercato) return &p;
    return nullptr;
}

// "SA 1.8" gives val("1.8") = 1.8; the plain retarder's code "R" is under three characters and
// gives 0, its dose coming from kDoseRitardante.
double doseDelCodice(std::string_view codice) { return codice.size() < 3 ? 0 : basic::val(codice.substr(2)); }

// The product dose × cement is rounded to a whole before dividing by 100: 0.36 % of 333 kg is
// 119.88, rounded to 120, so 1.20 kg.
double chiliAdditivo(double dose, double cemento) { return basic::roundHalfUp(dose * cemento) / 100; }

}  // namespace rules
