#include "edition2014/archive/aggregate_picker_2014.h"

#include <string>
#include <vector>

#include "shell/connection.h"

namespace edition2014 {

using forms::Control;

namespace {

struct LarghezzaColonna {
    const char* nome;
    int twips;
};
constexpr LarghezzaColonna larghezze[] = {{"Codice", 1800},       {"NomeAggregato", 4200}, {"Dmax", 600},
                                          {"Assorbimento", 1200}, {"ModFinezza", 1200},   {"MassaVolumica", 1200}};

} // namespace

void frmElencoAggregatiSel2014::onLoad() {
    top = 1000;
    left = 1000;
    // Every stored record, an empty code included, in the database's order.
    db::Recordset righe =
        shell::cnn1().query(" Select Codice,NomeAggregato,Dmax,Assorbimento,ModFinezza,MassaVolumica From Aggregati");
    Control& griglia = control("dataGrid");
    griglia.gridColumns = righe.columns();
    for (const auto& riga : righe.rows()) {
        std::vector<std::string> celle;
        for (const db::Value& valore : riga) celle.push_back(valore.toText());
        griglia.gridRows.push_back(std::move(celle));
    }
    // The query names the columns, so each width goes to its own column.
    griglia.gridColumnWidths.clear();
    for (const LarghezzaColonna& l : larghezze) griglia.gridColumnWidths.push_back(l.twips);
    griglia.setListIndex(griglia.gridRows.empty() ? -1 : 0);
}

} // namespace edition2014
