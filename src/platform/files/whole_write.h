#pragma once
// Bytes put on disk whole, or the reason why not (the system's error
// number), leaving what was there as it was where that can be had.

#include <string_view>

namespace files {

// Every byte of `contenuto` written at `fd` from the file's start, then
// synced: 0, or the system's error number.
int scriviTutto(int fd, std::string_view contenuto);

// The file at `file` written over in place with `contenuto` (for a folder
// that takes no new name beside it). Its space is reserved before the
// first of its bytes changes: when the disk cannot hold the new bytes the
// file keeps the old ones (on a file system that writes a file's blocks in
// place; one that copies each block it writes may still run out midway).
// 0, or the system's error number.
int scriviSulPosto(const char* file, std::string_view contenuto);

}  // namespace files
