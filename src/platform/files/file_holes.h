#pragma once
// Whether a file's bytes lie in blocks of its own on disk, told without
// reading it (a file the user may only write cannot be read for its holes).

#include <sys/types.h>

namespace files {

// Whether each of the first `fino` bytes of the file open at `fd` (for
// writing will do) lies in a block of its own on disk, so that writing
// over them takes no new block on a file system that writes a file's
// blocks in place. Told by the file's extents where the system gives them;
// elsewhere only by the count of its blocks, which holes show when they
// leave fewer than the bytes.
bool senzaBuchi(int fd, off_t fino);

}  // namespace files
