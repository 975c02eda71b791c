#pragma once
// A file at the name the engine gives a database's rollback journal
// ("-journal") or write-ahead log ("-wal") while no database is there: what
// the engine would do with it, by its own rules, once a database is made
// at that name and opened. Read without the engine, which would act on it.

#include <string>

namespace db {

enum class FileAccantoOrfano {
    // Nothing is there, or the engine leaves it be or finds nothing in it:
    // an empty file, a journal whose header is zeros (the engine's own,
    // ended by zeroing its header), a log with no change that commits.
    Innocuo,
    // Changes the engine would write into the new database, which would be
    // damaged: a journal bearing the engine's header, a log holding a
    // change that commits.
    Modifiche,
    // No file of the engine's, which the engine would take for one and
    // delete.
    Estraneo,
    // One the program may not read, no regular file or a log of a format
    // the engine does not read: the engine could not open the new
    // database while it is there.
    Illeggibile,
};

FileAccantoOrfano giornaleOrfano(const std::string& giornale);
FileAccantoOrfano registroOrfano(const std::string& registro);

}  // namespace db
