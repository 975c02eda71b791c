#pragma once
// A PDF's bytes saved at the name the user chose: written beside it under a
// name of its own and put in place only when whole, so that a save that
// fails (the disk full midway) leaves the file that was there as it was and
// no half document. A link at the name is written through, as the user
// meant its target; a file that is there keeps its permissions, one the
// user may not write is not replaced, and one in a folder where no new
// name may be made is written over in place, once the disk holds room for
// the new bytes (else it keeps the old ones). What stands at the name
// instead of a file (a folder, a FIFO, a link to nowhere) is never written.

#include <string>

namespace qtui {

// "" once saved; else why not, in the words the database's paths use (a
// folder on the way closed, missing or not writable, a file or a link to
// nowhere on the way, the disk full), with what to do before saving again.
std::string salvaPdf(const std::string& contenuto, const std::string& percorso);

}  // namespace qtui
