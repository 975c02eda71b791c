#pragma once
// The layout of the supplied database (data/schema.sql, built into the
// program), which every database the programs work on must have.

#include <string>

#include "platform/db/connection.h"

namespace storage {

// The statements that make the tables of the supplied database.
const char* schemaDatabase();

// What the database on the connection lacks of the layout, in words for a
// message ("nel database manca la tabella MIXFILE", "nel database manca la
// colonna rck28 della tabella MIXFILE"), or "" when it has every table and
// column (more are no harm).
std::string mancanzeDellaStruttura(db::Connection& connessione);

}  // namespace storage
