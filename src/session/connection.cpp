#include "session/connection.h"

#include <sys/stat.h>

#include <cerrno>

#include "session/config.h"
#include "session/session.h"

namespace session {

namespace {
// The tables that hold only the rows of the last sheet printed: the summary
// sheet, the grading chart and the batch sheet. Each program keeps its own
// rows of them on its design connection (Connection::tabelleDiLavoro):
// another program on the same database, of either edition, prints its own
// sheets meanwhile.
const std::vector<std::string> kTabelleDiLavoro = {"stampa", "Grafico", "dosaggi"};

// cnn1: the connection of the design in progress, held by the session.
struct ConnessioneDesign {
    std::unique_ptr<db::Connection> connessione;
};

// Whether the path leads to no file: nothing there, a folder on the way
// gone, a link that leads nowhere or round in a loop, or something else in
// the file's place (a folder, a FIFO, a device, a socket).
bool nessunFileAl(const std::string& percorso) {
    struct stat info {};
    if (::stat(percorso.c_str(), &info) == 0) return !S_ISREG(info.st_mode);
    return errno == ENOENT || errno == ENOTDIR || errno == ELOOP;
}

// Opens the configured database for an operation (an opening, or a write
// that opens its connection and is told as such when the open fails). The
// program's start made sure a file was there: a path that leads to none now
// was changed under the running program, which only a restart follows, as
// for a file replaced.
void apriConfigurato(db::Connection& connection, const std::string& file,
                     db::Operazione operazione = db::Operazione::Apertura) {
    try {
        connection.open(file);
    } catch (const db::DbError& e) {
        const bool nessunFile = nessunFileAl(file);
        // A failed opening, or a fault of the program's own, as it stands.
        if (!nessunFile && (operazione == db::Operazione::Apertura || e.code() == 0)) throw;
        throw db::DbError(operazione, e.code(), nessunFile ? db::causaFileSostituito() : e.causa(), file);
    }
}

std::unique_ptr<db::Connection>& designConnection() {
    return Session::current().parte<ConnessioneDesign>().connessione;
}

// An open connection on the configured file that a new open would only
// repeat (idle, as writable as it would be now).
bool riusabile(const std::unique_ptr<db::Connection>& connection) {
    return connection && connection->isOpen() && connection->path() == databaseFile() && connection->comeRiaperta();
}
}  // namespace

db::Connection& cnn1() {
    auto& connection = designConnection();
    if (!connection || !connection->isOpen()) throw db::DbError("Connessione al database non aperta");
    return *connection;
}

bool designConnectionOpen() { return designConnection() && designConnection()->isOpen(); }

void apriConnessioneDesign() {
    // Kept when a new open would give the same connection: opening one
    // reads the whole schema again.
    if (riusabile(designConnection())) return;
    auto fresh = std::make_unique<db::Connection>();
    fresh->tabelleDiLavoro(kTabelleDiLavoro);
    apriConfigurato(*fresh, databaseFile());
    fresh->usaGiornaleDiRollback();
    // The rows of the sheets go with the session to the new connection.
    if (designConnectionOpen()) fresh->prendiTabelleDiLavoro(*designConnection());
    designConnection() = std::move(fresh);
}

void apriConnessione(std::unique_ptr<db::Connection>& conn, const std::string& database, db::Operazione operazione) {
    conn = std::make_unique<db::Connection>();
    conn->tabelleDiLavoro(kTabelleDiLavoro);
    apriConfigurato(*conn, database + ".sqlite", operazione);
}

void chiudiConnessione(std::unique_ptr<db::Connection>& conn) {
    if (conn) conn->close();
    conn.reset();
}

ConnessioneOperazione::ConnessioneOperazione(db::Operazione operazione) {
    const auto& design = designConnection();
    if (riusabile(design)) {
        connection_ = design.get();
        return;
    }
    apriConnessione(propria_, config().PATH + config().DB, operazione);
    connection_ = propria_.get();
}

ConnessioneOperazione::~ConnessioneOperazione() { chiudiConnessione(propria_); }

}  // namespace session
