#pragma once
// The batch sheet corrected for the moisture of the aggregates, from the
// rows of table `dosaggi` (batch_rows.h).

#include <optional>
#include <string>
#include <vector>

#include "platform/reports/admixture_rows.h"
#include "platform/reports/batch_rows.h"
#include "platform/reports/document.h"
#include "platform/reports/sheet_figures.h"

namespace reports {

// What the batch sheet takes from the design at work and the program's
// rules.
struct ProgettoImpasto {
    std::string nome;          // the design's name as it stands
    std::string cemento;       // type and class ("CEM I 42.5 R"); "": the mix row's
    double acquaProgetto = 0;  // the design's water, l/m³
    Legante legante;           // the binder of the mix row as cement and addition
    // The admixtures of the mix row with their kg of the binder's cement.
    std::vector<Additivo> additivi;
    // Each aggregate's dry mass, kg/m³, in the order of the aggregate rows;
    // none where it is not known.
    std::vector<std::optional<double>> masseSecche;
};

// The water absorption of an aggregate row, in %, when the row gives one.
std::optional<double> assorbimento(const AggregatoDosaggi& aggregato);

// Everything a plant needs to batch one cubic metre: cement and addition
// apart with their sum, the water to add beside the design's, each
// aggregate with absorption, moisture, dry mass and mass to weigh, each
// admixture in % and kg, the totals, name and date. Without a sheet's rows
// only its name and date.
Document batchSheet(const std::optional<FoglioDosaggi>& foglio, const DatiFogli& dati, const ProgettoImpasto& progetto);

}  // namespace reports
