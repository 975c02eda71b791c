#pragma once
// The admixtures of a mix as the sheets list them: each with its dose in
// per cent of the binder and in kg per cubic metre.

#include <optional>
#include <string>
#include <vector>

#include "platform/reports/document.h"

namespace reports {

struct Additivo {
    std::string tipo;            // "Fluidificante", "Ritardante", ...
    std::string prodotto;        // as the design names it ("PL 0.36"), or ""
    std::optional<double> dose;  // % of the binder mass; none when the design gives none
    std::string nota;
};

// The kg of an admixture dosed at `dose` % of `legante` kg of binder,
// weighed to the hundredth of a kilogram.
double chiliAdditivo(double dose, double legante);

// One row per admixture; the kg are the dose of a binder of `legante` kg.
Table tabellaAdditivi(const std::vector<Additivo>& additivi, double legante);

}  // namespace reports
