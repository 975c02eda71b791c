#include "session/connection.h"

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
    fresh->open(databaseFile());
    fresh->usaGiornaleDiRollback();
    // The rows of the sheets go with the session to the new connection.
    if (designConnectionOpen()) fresh->prendiTabelleDiLavoro(*designConnection());
    designConnection() = std::move(fresh);
}

void apriConnessione(std::unique_ptr<db::Connection>& conn, const std::string& database) {
    conn = std::make_unique<db::Connection>();
    conn->tabelleDiLavoro(kTabelleDiLavoro);
    conn->open(database + ".sqlite");
}

void chiudiConnessione(std::unique_ptr<db::Connection>& conn) {
    if (conn) conn->close();
    conn.reset();
}

long long contaRecord(const std::string& sql, const db::Params& params) {
    const ConnessioneOperazione conn;
    return conn->query(sql, params).recordCount();
}

ConnessioneOperazione::ConnessioneOperazione() {
    const auto& design = designConnection();
    if (riusabile(design)) {
        connection_ = design.get();
        return;
    }
    apriConnessione(propria_, config().PATH + config().DB);
    connection_ = propria_.get();
}

ConnessioneOperazione::~ConnessioneOperazione() { chiudiConnessione(propria_); }

}  // namespace session
