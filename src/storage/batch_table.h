#pragma once
// Table dosaggi, the rows behind the batch sheet of the design at work:
// every statement on it. Each program keeps its own rows on its design
// connection (session/connection.h), one sheet at a time: a title row, a
// mix row, a header row, one row per aggregate and a total row, told apart
// by the fields they fill.

#include <string>
#include <vector>

#include "platform/basic/numbers.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace storage {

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
};

struct AggregatoDosaggi {
    std::string codice;
    std::string nome;
    basic::Integer massa = 0;  // as it goes into the batch, kg/m³
    std::string assorbimento;  // the record's, in the user's notation; "" for none
    std::string umidita;       // as typed
};

struct FoglioDosaggi {
    std::string titolo;  // with the design's name
    ImpastoDosaggi impasto;
    std::string titoloAggregati;  // of the header row
    std::vector<AggregatoDosaggi> aggregati;
    basic::Integer totale = 0;  // the aggregates' mass, kg/m³
};

class TabellaDosaggi {
public:
    explicit TabellaDosaggi(db::Connection& connection) : connection_(connection) {}

    // Replaces every row by those of the sheet, in one transaction.
    void scrivi(const FoglioDosaggi& foglio);
    // The rows, in the order they were written.
    db::Recordset righe();

private:
    db::Connection& connection_;
};

}  // namespace storage
