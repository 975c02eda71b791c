// The work tables: tables the program only empties and fills again for its
// sheets, each hidden for the connection by a temporary table of the same
// layout, so that its rows are its own; kept when the connection opens its
// file anew, and taken over by another connection.
#include <sqlite3.h>

#include "platform/db/connection.h"
#include "platform/db/engine.h"

namespace db {

namespace {

// A table's or column's name as SQL text names it.
std::string nomeSql(const std::string& nome) {
    std::string testo = "\"";
    for (const char c : nome) testo += c == '"' ? std::string("\"\"") : std::string(1, c);
    return testo + "\"";
}

}  // namespace

void Connection::creaTabelleDiLavoro(Operazione operazione) {
    // Made before any other statement of the connection, whose reads and
    // writes then reach them; made again after a refusal.
    tabelleCreate_.clear();
    try {
        if (tabelleDiLavoro_.empty()) return;
        // The engine keeps them in memory: the temporary folder may be no
        // more writable than the database's.
        sqlite3_exec(handle_, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
        // The engine keeps each table's statement as "CREATE TABLE name
        // (...)"; the same layout made temporary hides the table of the file
        // by its name.
        const std::string creata = "CREATE TABLE ";
        for (const std::string& tabella : tabelleDiLavoro_) {
            const Recordset definizione =
                leggi("SELECT name, sql FROM main.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                      {tabella}, operazione);
            if (definizione.empty()) continue;
            const std::string sql = definizione.rows()[0][1].toText();
            if (sql.rfind(creata, 0) != 0) continue;
            const std::string temporanea = "CREATE TEMP TABLE IF NOT EXISTS " + sql.substr(creata.size());
            if (sqlite3_exec(handle_, temporanea.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                throw erroreMotore(handle_, operazione, path_);
            tabelleCreate_.push_back(definizione.rows()[0][0].toText());
        }
    } catch (...) {
        // Tried again by the next statement, which must not reach the file's tables.
        tabelleCreate_.clear();
        throw;
    }
}

std::vector<std::pair<std::string, Recordset>> Connection::righeDiLavoro() {
    std::vector<std::pair<std::string, Recordset>> righe;
    for (const std::string& tabella : tabelleCreate_)
        righe.emplace_back(tabella, query("SELECT * FROM temp." + nomeSql(tabella) + " ORDER BY rowid"));
    return righe;
}

void Connection::ripristinaRigheDiLavoro(const std::vector<std::pair<std::string, Recordset>>& righe) {
    for (const auto& [tabella, rows] : righe) {
        if (rows.empty()) continue;
        std::string colonne, segnaposti;
        for (const std::string& colonna : rows.columns()) {
            colonne += (colonne.empty() ? "" : ",") + nomeSql(colonna);
            segnaposti += segnaposti.empty() ? "?" : ",?";
        }
        std::string insert = "INSERT INTO temp.";
        insert.append(nomeSql(tabella)).append(" (").append(colonne).append(") VALUES (").append(segnaposti) += ")";
        for (const auto& riga : rows.rows()) execute(insert, riga);
    }
}

void Connection::prendiTabelleDiLavoro(Connection& precedente) {
    const auto righe = precedente.righeDiLavoro();
    try {
        ripristinaRigheDiLavoro(righe);
    } catch (const DbError& e) {
        // The rows go over as this connection is opened, which is what failed.
        throw e.come(Operazione::Apertura);
    }
}

}  // namespace db
