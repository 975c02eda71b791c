#pragma once
// What the files of the connection share about the engine: its errors in
// the user's words, and the settings made once before it starts.

#include <string>

#include "platform/db/db_error.h"

struct sqlite3;

namespace db {

// The engine's last error on the handle, in the user's words.
DbError erroreMotore(sqlite3* db, Operazione operazione, const std::string& file);

// Whether a statement on the handle waits for another program's lock
// (busy_wait.h) or is refused at once.
void attesaSeOccupato(sqlite3* handle, bool attende);

// Before the engine's first open in the program (later calls do nothing).
void avviaMotore();

}  // namespace db
