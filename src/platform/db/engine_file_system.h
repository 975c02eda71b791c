#pragma once
// The base of the program's own file systems for the engine: each does
// what the engine's default file system does, but for the calls it sets
// itself (opening a file, above all).

#include <sqlite3.h>

namespace db {

// A file system named `nome` whose every call goes to the engine's default
// one (kept in pAppData), with that one's size of a file and longest path.
sqlite3_vfs fileSystemDelMotore(const char* nome);

// The engine's default file system behind `vfs`, one of the above.
inline sqlite3_vfs* motoreDi(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

}  // namespace db
