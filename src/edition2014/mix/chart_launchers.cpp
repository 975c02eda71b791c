/*
 * Reopens the chart saved under the design's name when the summary sheet closes, drawn on UNI
 * sieves; with nothing saved, the curve question opens instead.
 */
#include "edition2014/mix/chart_launchers.h"

#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "session/connection.h"
#include "session/design_state.h"

namespace edition2014 {

void richiamaMiscela() {
    const std::string nome = basic::trim(session::designState().nomeFile);
    db::Recordset rows = session::ConnessioneOperazione()->query(
        "Select * from MisceleSalvate where nome = ? order by Ordine,id", {nome});
    // Ordering by Ordine, then id, keeps the saved aggregates in their stored order.
    if (rows.empty()) forms::form("frmQuery24").show();
    else sheets::apriGraficoSalvato(std::move(rows), reports::SieveSeries::Uni);
}

void frmStampaVapore::onUnload() {
    // When no aggregate details are wanted, closing the sheet also unloads the summary panel if it
    // is loaded.
    if (session::designState().dettagliAggregati) richiamaMiscela();
    else if (forms::Window* panel = forms::app().loaded("frmSfondo")) panel->unload();
}

}  // namespace edition2014
