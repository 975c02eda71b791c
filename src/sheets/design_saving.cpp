/*
 * Writes a design's record inside a transaction, either to MIXFILE under its name or to stampa for
 * printing.
 */
#include "sheets/design_saving.h"

namespace sheets {

Salvataggio salvaDesign(db::Connection& connection, const session::DesignState& design, const storage::RigaMix& riga,
                        SeGiaSalvato seGiaSalvato) {
    const std::string& nome = design.nomeFile;
    // Existence is checked before the transaction opens; with Lascia an occupied name returns
    // without writing.
    const bool esiste = !connection.query("Select * from MIXFILE where NOMEMIX = ?", {nome}).empty();
    if (esiste && seGiaSalvato == SeGiaSalvato::Lascia) return Salvataggio::NomeOccupato;
    db::Transaction transaction(connection);
    // The old row is removed and the new one written in the same transaction, committed only after
    // both.
    if (esiste) connection.execute("DELETE FROM MIXFILE WHERE NOMEMIX = ?", {nome});
    riga.scrivi(connection, design, storage::Scopo::salvataggio);
    transaction.commit();
    return Salvataggio::Salvato;
}

void scriviRiepilogo(db::Connection& connection, const session::DesignState& design, const storage::RigaMix& riga) {
    db::Transaction transaction(connection);
    storage::svuotaTabella(connection, "stampa");
    riga.scrivi(connection, design, storage::Scopo::stampa);
    transaction.commit();
}

}  // namespace sheets
