#include "sheets/design_saving.h"

#include "platform/basic/text.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "sheets/report_windows.h"

namespace sheets {

std::string nomeMix(std::string_view digitato) { return basic::upper(basic::trim(digitato)); }

Salvataggio salvaDesign(const storage::RigaMix& riga, const std::string& nome, SeGiaSalvato seGiaSalvato) {
    db::Connection& connection = session::cnn1();
    const bool esiste = !connection.query("Select * from MIXFILE where NOMEMIX = ?", {nome}).empty();
    if (esiste && seGiaSalvato == SeGiaSalvato::Lascia) return Salvataggio::NomeOccupato;
    db::Transaction transaction(connection);
    if (esiste) connection.execute("DELETE FROM MIXFILE WHERE NOMEMIX = ?", {nome});
    riga.scrivi(connection, session::designState(), storage::Scopo::salvataggio, nome);
    transaction.commit();
    return Salvataggio::Salvato;
}

void stampaRiepilogo(const storage::RigaMix& riga) {
    db::Connection& connection = session::cnn1();
    db::Transaction transaction(connection);
    storage::svuotaTabella(connection, "stampa");
    riga.scrivi(connection, session::designState(), storage::Scopo::stampa, session::designState().nomeFile);
    transaction.commit();
    // The sheet reads the row on the design connection, which holds it.
    mostraRiepilogo();
    session::apriConnessioneDesign();
}

}  // namespace sheets
