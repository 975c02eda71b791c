/*
 * Keeps the design connection in the session and opens connections of their own for single
 * operations. cnn1 throws DbError when the design connection is missing or closed. contaRecord
 * opens its own connection on PATH plus DB, counts the rows of the query and closes it.
 */
#include "shell/connection.h"

#include "shell/config.h"
#include "shell/session.h"

namespace shell {

namespace {
// cnn1: the connection of the design in progress, held by the session.
struct ConnessioneDesign {
    std::unique_ptr<db::Connection> connessione;
};

std::unique_ptr<db::Connection>& designConnection() {
    return Session::current().parte<ConnessioneDesign>().connessione;
}
} // namespace

db::Connection& cnn1() {
    auto& connection = designConnection();
    if (!connection || !connection->isOpen()) throw db::DbError("Connessione al database non aperta");
    return *connection;
}

bool designConnectionOpen() { return designConnection() && designConnection()->isOpen(); }

void apriConnessioneDesign() {
    // The new connection is opened before it replaces the old one, so if open throws, the previous
    // design connection stays in place.
    auto fresh = std::make_unique<db::Connection>();
    fresh->open(databaseFile());
    designConnection() = std::move(fresh);
}

void apriConnessione(std::unique_ptr<db::Connection>& conn, const std::string& database) {
    conn = std::make_unique<db::Connection>();
    conn->open(database + ".sqlite");
}

void chiudiConnessione(std::unique_ptr<db::Connection>& conn) {
    if (conn) conn->close();
    conn.reset();
}

long long contaRecord(const std::string& sql, const db::Params& params) {
    std::unique_ptr<db::Connection> conn;
    apriConnessione(conn, config().PATH + config().DB);
    long long rows = conn->query(sql, params).recordCount();
    chiudiConnessione(conn);
    return rows;
}

} // namespace shell
