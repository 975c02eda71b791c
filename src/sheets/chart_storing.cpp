/*
 * Stores the design's chart rows under its name, first without replacing; only if the name is
 * taken and the user answers Yes does it store again, replacing.
 */
#include "sheets/chart_storing.h"

#include "platform/forms/messages.h"
#include "storage/chart_table.h"
#include "storage/saved_designs.h"

namespace sheets {

void SalvaCurve(db::Connection& connection, const std::string& nome) {
    const db::Recordset righe = storage::TabellaGrafico(connection).righe(nome);
    // Without chart rows nothing is stored and no question is asked.
    if (righe.empty()) return;
    storage::MixSalvati mix(connection);
    if (mix.salvaGrafico(nome, righe, storage::SeGiaSalvato::Lascia) == storage::Salvataggio::NomeOccupato &&
        forms::msgBox("E' già presente un mix in memoria, lo si vuole sostituire ?", forms::MsgButtons::YesNo) ==
            forms::MsgResult::Yes)
        mix.salvaGrafico(nome, righe, storage::SeGiaSalvato::Sostituisci);
}

}  // namespace sheets
