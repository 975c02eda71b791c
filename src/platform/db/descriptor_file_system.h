#pragma once
// The engine writing a database into a file the program holds open (a copy
// being made beside a user's file, under a lock of the program's own): the
// database named nomeDelDescrittore(fd) is that descriptor itself. No name
// is opened, so neither the length of the file's own name nor a lock that
// closing another handle on the file would drop matters; no lock is taken,
// as the program holds the file for itself, and no other file (a journal,
// a log) is ever made. The descriptor stays open when the engine closes
// the database.
//
// A copy under a name that a start could take for a user's file bears a
// mark of the program's in place of the first bytes of the engine's header
// while it is written (the engine reads its header as ever): a copy that a
// program left when it ended is told by it (files::segnoDelNome). The
// caller puts the header back once the copy is whole and on disk
// (mettiIntestazione).

#include <string>

namespace db {

// The name of that file system for sqlite3_open_v2; registered on first use.
const char* fileSystemDelDescrittore();

// The name under which that file system opens descriptor `fd`, bearing
// `segno` (16 bytes) while it is written when one is given.
std::string nomeDelDescrittore(int fd, const std::string& segno = "");

// The whole copy synced, then the first bytes of the engine's header put
// where it bore its mark and synced alone (files::togliSegno): 0, or the
// system's error number.
int mettiIntestazione(int fd);

// The system's error number of the last read or write on a descriptor that
// the system refused in this thread since the count was set to 0 (the
// engine tells such a refusal by its own codes).
int& erroreDelDescrittore();

}  // namespace db
