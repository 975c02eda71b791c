#pragma once
// The batch sheet corrected for the moisture of the aggregates, from the
// rows of table `dosaggi`: a title row, a mix row, a header row, one row
// per aggregate and a total row, told apart by the fields they fill.

#include <optional>
#include <string>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/reports/admixture_rows.h"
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

// The rows of dosaggi, told apart by the fields they fill: the title row,
// the mix row (no title, the water to add and the binder, Cemento), the
// header row of the aggregates, their total row, one row per aggregate.
enum class RigaDosaggi { titolo, impasto, intestazione, totale, aggregato, altra };
RigaDosaggi tipoRiga(const db::Recordset& row);

// The water absorption of an aggregate row, in %, when the row gives one.
std::optional<double> assorbimentoRiga(const db::Recordset& row);

// Everything a plant needs to batch one cubic metre: cement and addition
// apart with their sum, the water to add beside the design's, each
// aggregate with absorption, moisture, dry mass and mass to weigh, each
// admixture in % and kg, the totals, name and date.
Document batchSheet(db::Recordset rows, const DatiFogli& dati, const ProgettoImpasto& progetto);

}  // namespace reports
