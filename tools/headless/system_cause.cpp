/*
 * Turns an errno value into the runner's Italian words, with EACCES and EPERM alike and ENOSPC and
 * EDQUOT alike.
 */
#include "system_cause.h"

#include <cerrno>

namespace headless {

std::string systemCause(int error) {
    switch (error) {
    case EISDIR: return "è una cartella";
    case ENOENT: return "non esiste";
    case ENOTDIR: return "sul percorso c'è un file al posto di una cartella";
    case EACCES:
    case EPERM: return "mancano i permessi";
    case EROFS: return "il disco è in sola lettura";
    case ENOSPC:
    case EDQUOT: return "il disco è pieno";
    // Any other value is named by its number after the fixed text.
    default: return "il sistema non lo consente, codice " + std::to_string(error);
    }
}

}  // namespace headless
