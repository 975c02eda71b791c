#pragma once
// The batch sheet corrected for the moisture of the aggregates, from the
// rows of table `dosaggi`: a title row, a mix row, a header row, one row
// per aggregate and a total row, told apart by the fields they fill.

#include <string>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/reports/document.h"
#include "platform/reports/sheet_figures.h"

namespace reports {

inline constexpr const char* kQueryDosaggi = "SELECT * FROM dosaggi ORDER BY ID";

// What the batch sheet takes from the design at work.
struct ProgettoImpasto {
    std::string nome;
    std::string cemento;        // type and class ("CEM I 42.5 R"); "": the mix row's
    double acquaProgetto = 0;   // the design's water, l/m³
    Legante legante;            // the binder of the mix row as cement and addition
    std::string ritardante;     // the code chosen against the slump loss ("R", "SR 0.8"), "" for none
    double doseRitardante = 0;  // % of the binder
    // Each aggregate's saturated surface-dry mass, kg/m³, in the order of
    // the aggregate rows: the mass the dry mass is worked from.
    std::vector<double> masseSSA;
};

// The mix row: the row without a title that gives the water to add and the
// binder (Cemento).
bool rigaImpasto(const db::Recordset& row);

// Everything a plant needs to batch one cubic metre: cement and addition
// apart with their sum, the water to add beside the design's, each
// aggregate with absorption, moisture, dry mass and mass to weigh, each
// admixture in % and kg, the totals, name and date.
Document batchSheet(db::Recordset rows, const DatiFogli& dati, const ProgettoImpasto& progetto);

}  // namespace reports
