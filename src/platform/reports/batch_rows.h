#pragma once
// The rows behind the batch sheet, as its table's storage unit
// (storage/batch_table.h) writes them into table dosaggi and reads them
// back, and as the sheet lays them out: a title, the mix, the heading of
// the aggregates, one row per aggregate and their total.

#include <string>
#include <vector>

#include "platform/basic/numbers.h"

namespace reports {

// The mix row: the water to add and the binder, the admixtures the mix
// has, the cement.
struct ImpastoDosaggi {
    long long acqua = 0;         // l/m³
    basic::Integer cemento = 0;  // kg/m³
    bool aerante = false;
    bool ritardante = false;
    std::string fluidificante;     // the water reducer's code; "" for none
    double doseFluidificante = 0;  // its dose, % of the cement
    bool accelerante = false;
    std::string tipoCemento;  // type and class, as the sheet prints them
    friend bool operator==(const ImpastoDosaggi&, const ImpastoDosaggi&) = default;
};

struct AggregatoDosaggi {
    std::string codice;
    std::string nome;
    basic::Integer massa = 0;  // as it goes into the batch, kg/m³
    std::string assorbimento;  // the record's, in the user's notation; "" for none
    std::string umidita;       // as typed
    friend bool operator==(const AggregatoDosaggi&, const AggregatoDosaggi&) = default;
};

struct FoglioDosaggi {
    std::string titolo;  // with the design's name
    ImpastoDosaggi impasto;
    std::string titoloAggregati;  // of the header row
    std::vector<AggregatoDosaggi> aggregati;
    basic::Integer totale = 0;  // the aggregates' mass, kg/m³
    friend bool operator==(const FoglioDosaggi&, const FoglioDosaggi&) = default;
};

}  // namespace reports
