#pragma once
// The layout of the supplied database (data/schema.sql, built into the
// program as a table of its columns), which every database the programs
// work on must have.

#include <span>
#include <string>

#include "platform/db/connection.h"

namespace storage {

struct ColonnaDelLayout {
    const char* tabella;
    const char* colonna;
};

// Every column of every table that data/schema.sql makes, in the order it
// makes them (written by tools/make-layout at build time).
std::span<const ColonnaDelLayout> colonneDelLayout();

// What the database on the connection lacks of the layout, in words for a
// message ("nel database manca la tabella MIXFILE", "nel database manca la
// colonna rck28 della tabella MIXFILE"), or "" when it has every table and
// column (more are no harm). Names are compared as the engine does,
// without regard to letter case. A file that is no database throws, as a
// read.
std::string mancanzeDellaStruttura(db::Connection& connessione);

}  // namespace storage
