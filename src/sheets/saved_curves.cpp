#include "sheets/saved_curves.h"

#include "platform/basic/text.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "sheets/report_windows.h"

namespace sheets {

void richiamaGrafico() {
    const session::DesignState& state = session::designState();
    db::Recordset rows =
        session::cnn1().query("Select * from Grafico where nome = ? order by Ordine,ID", {state.nomeFile});
    if (rows.empty()) return;
    apriGrafico(std::move(rows), serieVagli(state.TipoVagli));
}

bool mostraMiscelaSalvata() {
    const session::DesignState& state = session::designState();
    db::Recordset rows;
    {
        session::ConnessioneOperazione connection;
        rows = connection->query("Select * from MisceleSalvate where nome = ? order by Ordine,id", {state.nomeFile});
    }
    if (rows.empty()) return false;
    apriGraficoSalvato(std::move(rows), serieVagli(state.TipoVagli));
    return true;
}

}  // namespace sheets
