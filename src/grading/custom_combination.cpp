/*
 * Lets the user set the weight percentages of the design's aggregates by hand and charts the mix
 * they give. creaFrmPersonalizza fills the sheet with the stored whole percentages. Once the sheet
 * is answered, graficoPersonalizzato stores the typed shares, closes the sheet, fills the custom
 * column of the aggregate slots with the weighted cumulative curve, then writes the chart rows
 * through the connection and recalls the chart.
 */
#include "grading/custom_combination.h"

#include <array>

#include "grading/aggregate_slots.h"
#include "grading/chart_rows.h"
#include "grading/combination_sieves.h"
#include "grading/sheet_rows.h"
#include "platform/forms/application.h"
#include "shell/connection.h"
#include "shell/design_state.h"
#include "shell/saved_curves.h"

namespace grading {

namespace {
constexpr FamiglieScheda famigliePersonalizza{"lblDoAggregato", "txtPercMod"};
constexpr std::size_t u(int i) { return static_cast<std::size_t>(i); }
}  // namespace

void creaFrmPersonalizza() {
    // Each row shows percPeso of its slot, the whole percentage that the last answer stored.
    riempiScheda(nomeFormPersonalizza, famigliePersonalizza,
                 [](const db::Recordset&, std::size_t s) { return std::to_string(slotAggregati().percPeso[s]); });
}

void graficoPersonalizzato() {
    shell::DesignState& state = shell::designState();
    // A response of "0" leaves the shares, the slots and the chart untouched.
    if (state.FormResponse == "0") return;
    SlotAggregati& slot = slotAggregati();
    forms::Window& scheda = forms::form(nomeFormPersonalizza);
    const int n = state.numeroDiAggregati;

    // Every value is read and converted before anything changes.
    std::array<double, 8> tipizzate{};
    std::array<basic::Integer, 8> arrotondate{};
    for (int r = 0; r < n; ++r) {
        const auto s = u(slot.ordineAggregati.at(u(r)));
        tipizzate[s] = basic::valComma(rigaScheda(scheda, famigliePersonalizza, r).casella->text());
        arrotondate[s] = basic::toInteger(tipizzate[s]);
    }
    for (int r = 0; r < n; ++r) {
        const auto s = u(slot.ordineAggregati[u(r)]);
        slot.percPersonale[s] = tipizzate[s];
        slot.percPeso[s] = arrotondate[s];
    }
    scheda.unload();

    auto& v = slot.vetAggregati;
    for (int i = 0; i < numeroVagli; ++i) v[u(i)][slotPersonale] = 0;
    const int d = dimensioniNum(state.dMax);
    for (int r = 0; r < n; ++r) {
        const auto s = u(slot.ordineAggregati[u(r)]);
        // Each position is a weighted sum of the members' cumulative retained: shares 40 and 60
        // over 100 and 20 give 40 + 12 = 52. Positions coarser than the design's maximum size keep
        // the 0 written above. A size outside the series gives 0, which sums every position.
        for (int i = d; i < numeroVagli; ++i) v[u(i)][slotPersonale] += v[u(i)][s] * slot.percPersonale[s] / 100;
    }
    scriviGrafico(shell::cnn1(), Combinazione::Personale);
    shell::richiamaGrafico();
}

}  // namespace grading
