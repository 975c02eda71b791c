#pragma once
// A file made beside a user's file, to be put in its place once whole: the
// database made from the supplied one, a PDF saved over another. Its name
// is the file's with the process and a random number after it, cut where
// the folder would refuse a longer name, so that every name the folder
// takes has one beside it.

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace files {

struct FileAccanto {
    int fd = -1;       // open for writing; -1 when the system refused
    int errore = 0;    // then, the system's error number
    std::string nome;  // its path, once made
};

// A new file beside `file` (never one that is there), with permission bits
// `modo` under the umask: "bralo.sqlite.<pid>-<n>.tmp", or hidden
// ".report.pdf.<pid>-<n>.tmp".
FileAccanto creaAccanto(const std::string& file, bool nascosto, mode_t modo);

// The longest name the folder `cartella` takes (a folder still to be made:
// the nearest one above it that is there).
std::size_t nomeMassimo(const std::string& cartella);

// Whether `nome`, a name in the folder `cartella`, is one that creaAccanto
// gives (not hidden) beside the file named `base` there. A name cut to fit
// the folder may stand for several files that share its start.
bool eNomeAccanto(const std::string& nome, const std::string& base, const std::string& cartella);

}  // namespace files
