#pragma once
// Reading a database in write-ahead-log mode whose log lies beside it
// without the log's index (the -shm file), as a copy that left the index
// out does. The engine keeps that index in a file of its own, which it must
// make where the database may not be written (a folder that may only be
// read); its other ways without the file do not read the log at all (the
// immutable open) or want a lock a file open for reading cannot take
// (exclusive locking mode). This is the engine's own file system with the
// index held in the connection's memory, rebuilt from the log when the
// connection first reads: for connections that only read, where nobody can
// be writing the log (a program that writes it makes the index file).

namespace db {

// The name of that file system for sqlite3_open_v2; registered on first use.
const char* fileSystemIndiceInMemoria();

}  // namespace db
