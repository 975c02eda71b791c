#pragma once
// A file made beside a user's file, to be put in its place once whole: the
// database made from the supplied one, a PDF saved over another. Where the
// system can, it has no name until it is whole: a program that ends while
// writing it leaves nothing behind. Elsewhere its name is the file's with
// the process and a random number after it, cut where the folder would
// refuse a longer name, so that every name the folder takes has one beside
// it.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace files {

struct FileAccanto {
    int fd = -1;       // open for writing; -1 when the system refused
    int errore = 0;    // then, the system's error number
    std::string nome;  // its path, once made; "" while it has no name
};

// A new file beside `file`, readable and writable, with permission bits
// `modo` under the umask: one with no name where the file system makes
// one, else one named as creaAccanto names it.
FileAccanto creaPerIlPosto(const std::string& file, bool nascosto, mode_t modo);

// Gives `fd`, a file creaPerIlPosto made with no name, the name `nome`,
// never in the place of a file there: 0, or the system's error number
// (EEXIST when the name is taken).
int daiNome(int fd, const std::string& nome);

// Gives `fd`, a file made with no name, a new name beside `file` as
// creaAccanto names it: its path, or "" with the system's error number in
// `errore`.
std::string daiNomeAccanto(int fd, const std::string& file, bool nascosto, int& errore);

// A new file beside `file` (never one that is there), with permission bits
// `modo` under the umask: "bralo.sqlite.<pid>-<n>.tmp", or hidden
// ".report.pdf.<pid>-<n>.tmp".
FileAccanto creaAccanto(const std::string& file, bool nascosto, mode_t modo);

// The longest name the folder `cartella` takes (a folder still to be made:
// the nearest one above it that is there).
std::size_t nomeMassimo(const std::string& cartella);

// Whether `nome`, a name in the folder `cartella`, is one that creaAccanto
// gives (hidden for `nascosto`) beside the file named `base` there. A name
// cut to fit the folder may stand for several files that share its start.
bool eNomeAccanto(const std::string& nome, const std::string& base, const std::string& cartella, bool nascosto);

// The mark that a file named `nome` by creaAccanto bears in its first
// bytes while it is written, so that a start tells a copy that a program
// left when it ended from a user's file of the same shape of name: 16
// bytes, the program's name and the name's random number. "" for a name of
// another shape.
std::string segnoDelNome(std::string_view nome);

}  // namespace files
