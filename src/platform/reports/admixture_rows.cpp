#include "platform/reports/admixture_rows.h"

#include <cmath>

#include "platform/reports/row_text.h"

namespace reports {

namespace {
// Where the design gives no dose, it is set at the plant.
const char* const kNessunaDose = "—";
}  // namespace

Table tabellaAdditivi(const std::vector<Additivo>& additivi, double legante) {
    Table table;
    table.header = {"Additivo", "Prodotto", "% sul legante", "kg/m³", "Note"};
    table.widths = {2, 2, 2, 2, 3};
    table.aligns = {Align::Left, Align::Left, Align::Right, Align::Right, Align::Left};
    for (const Additivo& a : additivi) {
        std::string percentuale = kNessunaDose, chili = kNessunaDose;
        if (a.dose) {
            percentuale = cifra(*a.dose);
            // Admixtures are weighed to the hundredth of a kilogram.
            chili = cifra(std::round(*a.dose * legante) / 100);
        }
        table.rows.push_back({a.tipo, a.prodotto, percentuale, chili, a.nota});
    }
    return table;
}

}  // namespace reports
