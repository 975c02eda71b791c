#include "platform/reports/admixture_rows.h"

#include <cmath>

#include "platform/reports/row_text.h"

namespace reports {

double chiliAdditivo(double dose, double legante) { return std::round(dose * legante) / 100; }

Table tabellaAdditivi(const std::vector<Additivo>& additivi, double legante) {
    Table table;
    table.header = {"Additivo", "Prodotto", "% sul legante", "kg/m³", "Note"};
    table.widths = {2, 2, 2, 2, 3};
    table.aligns = {Align::Left, Align::Left, Align::Right, Align::Right, Align::Left};
    for (const Additivo& a : additivi) {
        // Where the design gives no dose, it is set at the plant.
        std::string percentuale = kNessuno, chili = kNessuno;
        if (a.dose) {
            percentuale = cifra(*a.dose);
            chili = cifra(chiliAdditivo(*a.dose, legante));
        }
        table.rows.push_back({a.tipo, a.prodotto, percentuale, chili, a.nota});
    }
    return table;
}

}  // namespace reports
