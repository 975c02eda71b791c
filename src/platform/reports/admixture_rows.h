#pragma once
// The admixtures of a mix as the sheets list them: each with its dose in
// per cent of the binder and in kg per cubic metre.

#include <optional>
#include <string>
#include <vector>

#include "platform/reports/document.h"
#include "platform/reports/sheet_rules.h"

namespace reports {

struct Additivo {
    std::string tipo;            // "Fluidificante", "Ritardante", ...
    std::string prodotto;        // as the design names it ("PL 0.36"), or ""
    std::optional<double> dose;  // % of the binder mass; none when the design gives none
    std::string nota;
};

// The admixtures of a mix as a design keeps them.
struct AdditiviMix {
    bool aerante = false;
    std::string riduttore;  // the water reducer's code ("SR 0.8"), "" for none
    double doseRiduttore = 0;
    std::string ritardante;  // the code chosen against the slump loss, "" for none
    double doseRitardante = 0;
    bool accelerante = false;
};

// One line per product: the air entrainer, the water reducer of its kind
// with what it saves, a retarder only when it is a product of its own
// (not the retarding water reducer itself), the accelerator.
std::vector<Additivo> elencoAdditivi(const AdditiviMix& mix, const RegoleFogli& regole);

// The kg of an admixture dosed at `dose` % of `legante` kg of binder,
// weighed to the hundredth of a kilogram.
double chiliAdditivo(double dose, double legante);

// One row per admixture; the kg are the dose of a binder of `legante` kg.
Table tabellaAdditivi(const std::vector<Additivo>& additivi, double legante);

}  // namespace reports
