/*
 * Empties stampa and inserts the design's print row into it, both within one committed
 * transaction.
 */
#include "sheets/print_row.h"

namespace sheets {

void scriviRiepilogo(db::Connection& connection, const session::DesignState& design, const storage::RigaMix& riga) {
    db::Transaction transaction(connection);
    storage::svuotaTabella(connection, "stampa");
    riga.inserisci(connection, "stampa", design, storage::Scopo::stampa);
    transaction.commit();
}

}  // namespace sheets
