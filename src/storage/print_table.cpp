#include "storage/print_table.h"

namespace storage {

void TabellaStampa::scrivi(const session::DesignState& design, const RigaMix& riga) {
    db::Transaction transaction(connection_);
    connection_.execute("DELETE FROM stampa WHERE NOMEMIX <> '' ");
    riga.inserisci(connection_, "stampa", design, Scopo::stampa);
    transaction.commit();
}

db::Recordset TabellaStampa::righe() { return connection_.query("SELECT * FROM stampa ORDER BY ID"); }

}  // namespace storage
