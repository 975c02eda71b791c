#pragma once
// The design connection kept by the main window, and the connections that
// single operations open for themselves on the configured database.

#include <memory>
#include <string>

#include "platform/db/connection.h"

namespace shell {

// The design connection (opened by Nuovo, Carica, Aggregati, loading and
// printing a design). Using it before it is opened is a run-time error.
db::Connection& cnn1();
bool designConnectionOpen();
// Opens the design connection anew on the configured database, releasing
// the previous one.
void apriConnessioneDesign();

// A connection of its own on the configured database (kind 1 is the only
// kind there is), for the operation that opens it.
void apriConnessione(std::unique_ptr<db::Connection>& conn, const std::string& database);
void chiudiConnessione(std::unique_ptr<db::Connection>& conn);
// Number of rows the query yields, on a connection of its own.
long long contaRecord(const std::string& sql, const db::Params& params = {});

} // namespace shell
