#pragma once
// Bytes put on disk whole, or the reason why not (the system's error
// number), leaving what was there as it was where that can be had.

#include <sys/types.h>

#include <string_view>

namespace files {

// Every byte of `contenuto` written at `fd` from the byte `da` on, not
// synced: 0, or the system's error number.
int scriviDa(int fd, std::string_view contenuto, off_t da);

// Every byte of `contenuto` written at `fd` from the file's start, then
// synced: 0, or the system's error number.
int scriviTutto(int fd, std::string_view contenuto);

// What a write in place came to.
struct SulPosto {
    enum class Esito {
        Scritto,   // every new byte on disk
        Intatto,   // the file as it was: `errore` says why
        Cambiato,  // `errore` came once old bytes were written over: the file is neither
        Buchi,     // not written: see scriviSulPosto
    };
    Esito esito = Esito::Scritto;
    int errore = 0;  // the system's error number, for Intatto and Cambiato
};

// The file at `file` written over in place with `contenuto` (for a folder
// that takes no new name beside it). Blocks for the whole new length are
// held for the file before its first old byte changes, whether it grows or
// not (an old file with holes lacks blocks within its length): when the
// disk cannot hold the new bytes, the file keeps the old ones. Where the
// file system holds no blocks ahead (ramfs, ext2) they are had by writes
// that leave the old bytes as they are: zeros back over the old file's
// zeros, and the new bytes past its old end, which a failure takes away.
// The holes of a file the user may only write cannot be found by reading:
// one the system shows with holes where the new bytes go (file_holes.h) is
// not written (Buchi). So on a file system that writes a file's blocks in
// place; one that copies each block it writes may still run out midway
// (Cambiato).
SulPosto scriviSulPosto(const char* file, std::string_view contenuto);

}  // namespace files
