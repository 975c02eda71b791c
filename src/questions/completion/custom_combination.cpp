/*
 * Runs the custom-combination sheet. creaFrmPersonalizza fills frmQuery30 with the last
 * combination's weight percentages and the design's aggregates as the archive holds them now;
 * graficoPersonalizzato, on the sheet's answer, turns the typed percentages into the slot arrays,
 * grades the mixture in the personal column and rewrites the chart. Both rely on ordineAggregati,
 * which maps sheet row r to its aggregate slot.
 */
#include "questions/completion/custom_combination.h"

#include <array>
#include <vector>

#include "grading/aggregate_slots.h"
#include "grading/chart_rows.h"
#include "grading/combination_sieves.h"
#include "grading/whole_shares.h"
#include "platform/forms/application.h"
#include "questions/completion/design_aggregates.h"
#include "questions/completion/sheet_rows.h"
#include "session/aggregate_slots.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "sheets/report_windows.h"
#include "storage/chart_table.h"

namespace questions {

namespace {
constexpr FamiglieScheda famigliePersonalizza{"lblDoAggregato", "txtPercMod"};
constexpr std::size_t u(int i) { return static_cast<std::size_t>(i); }
}  // namespace

// aggregatiDelProgetto throws a Situazione when the list changed in the archive, so the sheet is
// not filled then.
void creaFrmPersonalizza(const ArchivioEdizione& archivio) {
    session::DesignState& state = session::designState();
    const session::SlotAggregati& slot = session::slotAggregati();
    state.qtAggregatoUmiditaTot = riempiScheda(
        nomeFormPersonalizza, famigliePersonalizza,
        [&slot](const grading::AggregatoInArchivio&, std::size_t s) { return std::to_string(slot.percPeso[s]); }, state,
        slot, aggregatiDelProgetto(archivio, PassoAggregati::Menu));
}

void graficoPersonalizzato() {
    session::DesignState& state = session::designState();
    if (state.FormResponse == "0") return;
    session::SlotAggregati& slot = session::slotAggregati();
    forms::Window& scheda = forms::form(nomeFormPersonalizza);
    const int n = state.numeroDiAggregati;

    // Every value is read and converted before anything changes. The
    // percentages are rounded to whole ones adding up to 100, as typed; the
    // volumes are those of the typed weights.
    std::vector<double> tipizzate;
    tipizzate.reserve(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r)
        tipizzate.push_back(basic::valComma(rigaScheda(scheda, famigliePersonalizza, r).casella->text()));
    const std::vector<long long> intere = grading::quoteIntere(tipizzate, basic::roundHalfEven);
    std::array<basic::Integer, 8> arrotondate{};
    // Row r's whole share lands at the slot ordineAggregati names; at() throws if that slot falls
    // outside 0..7.
    for (int r = 0; r < n; ++r) arrotondate.at(u(slot.ordineAggregati.at(u(r)))) = basic::toInteger(intere[u(r)]);
    const std::array<basic::Integer, 8> volumi = grading::percentualiVolumeDaPeso(slot, n, tipizzate);
    for (int r = 0; r < n; ++r) {
        const auto s = u(slot.ordineAggregati[u(r)]);
        slot.percPersonale[s] = tipizzate[u(r)];
        slot.percPeso[s] = arrotondate[s];
        slot.percVolume[s] = volumi[s];
    }
    // The sheet closes only once every box has been read.
    scheda.unload();

    auto& v = slot.vetAggregati;
    // Zeroed on every sieve first, so sieves before d keep 0 rather than an earlier combination's
    // value.
    for (int i = 0; i < grading::numeroVagli; ++i) v[u(i)][session::slotPersonale] = 0;
    // d is the first sieve index the mix's maximum size reaches on the design's series; only
    // sieves from d on are summed.
    const int d = grading::dimensioniNum(state.dMax, state.TipoVagli);
    for (int r = 0; r < n; ++r) {
        const auto s = u(slot.ordineAggregati[u(r)]);
        // A weighted sum: slots passing 80 and 20 on a sieve, at 60% and 40%, give 48 + 8 = 56.
        for (int i = d; i < grading::numeroVagli; ++i)
            v[u(i)][session::slotPersonale] += v[u(i)][s] * slot.percPersonale[s] / 100;
    }
    storage::TabellaGrafico(session::cnn1())
        .scrivi(state.nomeFile, grading::righeGrafico(state, slot, grading::Combinazione::Personale));
    sheets::richiamaGrafico();
}

}  // namespace questions
