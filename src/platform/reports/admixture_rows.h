#pragma once
// The admixtures of a mix as the sheets list them: each with its dose in
// per cent of the cement, as the water-reducer questions offer it, and in
// kg per cubic metre.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/reports/document.h"
#include "platform/reports/sheet_figures.h"

namespace reports {

struct Additivo {
    std::string tipo;            // "Fluidificante", "Ritardante", ...
    std::string prodotto;        // as the design names it ("PL 0.36"), or ""
    std::optional<double> dose;  // % of the cement mass; none when the design gives none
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
// The products are those the design may name.
std::vector<Additivo> elencoAdditivi(const AdditiviMix& mix, std::span<const Prodotto> prodotti);

// The kg of an admixture dosed at `dose` % of `cemento` kg of cement (the
// binder less its addition), weighed to the hundredth of a kilogram.
double chiliAdditivo(double dose, double cemento);

// One row per admixture; the kg are the dose of `cemento` kg of cement.
Table tabellaAdditivi(const std::vector<Additivo>& additivi, double cemento);

}  // namespace reports
