// A second program started on a database that the test keeps open: what a
// program's start does with the database, one save, and the program's end.
// Arguments: the database folder (ending in "/"), its name, the name of
// the curve to save. Prints the names of the saved curves it then reads,
// one a line; exit status 0 when the start found the database usable and
// the save went through.

#include <iostream>

#include "platform/db/connection.h"
#include "session/config.h"
#include "session/session.h"
#include "storage/working_database.h"

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const session::Session session;
    session::config() = session::Config{argv[1], argv[2], false};
    const storage::EsitoDatabase esito = storage::preparaDatabase("", "init.ini");
    if (esito.stato != storage::EsitoDatabase::Stato::Pronto) {
        std::cerr << esito.messaggio << "\n";
        return 3;
    }
    try {
        db::Connection connessione;
        connessione.open(session::databaseFile());
        connessione.execute("INSERT INTO MisceleSalvate (Nome, Ordine) VALUES (?, 1)", {argv[3]});
        const db::Recordset curve = connessione.query("SELECT Nome FROM MisceleSalvate");
        for (const auto& riga : curve.rows()) std::cout << riga[0].toText() << "\n";
    } catch (const db::DbError& e) {
        std::cerr << e.what() << "\n";
        return 4;
    }
    return 0;
}
