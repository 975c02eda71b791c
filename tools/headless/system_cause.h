#pragma once
// Why the system refused a call on a file or a folder, in the runner's
// words: the runner's messages name the file or folder, then this.

#include <string>

namespace headless {

// "mancano i permessi" for EACCES; the number itself for an error without
// words of its own.
std::string systemCause(int error);

}  // namespace headless
