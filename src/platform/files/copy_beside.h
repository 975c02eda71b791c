#pragma once
// A copy written beside a user's file, to be put in its place once whole
// (the database made from the supplied one, a PDF saved over another).
// Where the system makes files with no name it has none until it is
// whole. Elsewhere it has a name of its own (creaAccanto), is locked for
// as long as it is written, and bears the program's mark in its first
// bytes until every byte of it is on disk, and beside them (an attribute,
// where the file system keeps them) until it is in place: whatever a
// program ended midway left under such a name (empty, or marked), the next
// one of its kind removes, and a file of the user's named so stays, but an
// empty one.

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/files/file_beside.h"

namespace files {

// A new copy beside `file` (creaPerIlPosto), open for reading and writing;
// one with a name is locked for as long as its descriptor is open, and
// bears the mark beside its bytes, as an attribute of the user's, where the
// file system keeps them (until it is in place, a copy whose bytes no
// longer bear the mark is still told by it). When a program looking
// for copies left behind removed the new file, empty, before the lock,
// another is made.
FileAccanto creaCopia(const std::string& file, bool nascosto, mode_t modo);

// The copy is in place: the mark beside its bytes goes.
void messaAlPosto(int fd);

// The mark the copy bears in its first bytes while it is written: "" for
// one with no name, which needs none.
std::string segnoDellaCopia(const FileAccanto& copia);

// Every byte of `contenuto` written at `fd`, the copy, from its start,
// bearing `segno` (when one is given, and the content is no shorter) in
// place of its first bytes until every byte is on disk (togliSegno): 0,
// or the system's error number.
int scriviCopia(int fd, std::string_view segno, std::string_view contenuto);

// Once every byte of the copy is written, bearing the mark: the copy
// synced, then `inizio`, its true first bytes, put in place of the mark
// and synced alone. A program ended in the long sync leaves the mark. 0,
// or the system's error number.
int togliSegno(int fd, std::string_view inizio);

// Removes what a program ended midway left beside `file` under a copy's
// name (hidden for `nascosto`): a copy that is the user's own, of one
// name, that no live program holds locked and that bears the mark of its
// name, in its bytes or beside them, or is empty (ended before its mark);
// and a second name of the file itself (the copy linked into place, its
// own name not yet gone). A file of the user's that holds anything stays,
// whatever its name. A name for which `daNonAprire` holds is never opened
// (a file of a database the process has open: closing a handle on it
// would drop the engine's locks).
void rimuoviCopieLasciate(const std::string& file, bool nascosto,
                          const std::function<bool(const std::string&)>& daNonAprire);

}  // namespace files
