#pragma once
// The admixtures of a mix as the sheets list them: each with its dose in
// per cent of the cement, as the water-reducer questions offer it, and in
// kg per cubic metre.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/reports/batch_rows.h"
#include "platform/reports/document.h"
#include "platform/reports/sheet_figures.h"
#include "platform/reports/summary_row.h"

namespace reports {

struct Additivo {
    std::string tipo;             // "Fluidificante", "Ritardante", ...
    std::string prodotto;         // as the design names it ("PL 0.36"), or ""
    std::optional<double> dose;   // % of the cement mass; none when the design gives none
    std::optional<double> chili;  // kg/m³ of the dose, as the program weighs it; none without a dose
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

// The admixtures of a row of the summary sheet.
AdditiviMix additiviRiepilogo(const RigaRiepilogo& riga);
// The admixtures of the batch sheet's mix row, which says only whether the
// mix has a retarder: its code and dose are the design's.
AdditiviMix additiviImpasto(const ImpastoDosaggi& impasto, const std::string& ritardante, double doseRitardante);

// One line per product: the air entrainer, the water reducer of its kind
// with what it saves, a retarder only when it is a product of its own
// (not the retarding water reducer itself), the accelerator; without their
// kg. The products are those the design may name; a code not among them is
// no product.
std::vector<Additivo> elencoAdditivi(const AdditiviMix& mix, std::span<const Prodotto> prodotti);

// One row per admixture, its dose in % and in kg.
Table tabellaAdditivi(const std::vector<Additivo>& additivi);

}  // namespace reports
