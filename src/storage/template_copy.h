#pragma once
// The working database made from the supplied template: checked, copied
// as the engine reads it and put at its name only whole.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace storage {

// The template cannot be read (its permissions, a folder in its place, a
// link to nowhere, a journal of a change left halfway that the engine may
// not roll back, ...): why, in the words the database's messages use, and
// what makes it readable ("" when only another database or a new install
// will do), and whether a new install alone would do (not while a file
// beside it that a new copy leaves there blocks). Nothing was made.
class ModelloIlleggibile : public std::runtime_error {
public:
    enum class Reinstallazione { Basta, NonBasta };
    ModelloIlleggibile(const std::string& perche, std::string rimedio,
                       Reinstallazione reinstallazione = Reinstallazione::Basta)
        : std::runtime_error(perche), rimedio_(std::move(rimedio)), reinstallazione_(reinstallazione) {}
    const std::string& rimedio() const { return rimedio_; }
    bool reinstallazioneBasta() const { return reinstallazione_ == Reinstallazione::Basta; }

private:
    std::string rimedio_;
    Reinstallazione reinstallazione_;
};

// The template is no database of the program's: why, in the words of the
// check a working database gets at start ("il file non è un database valido
// o è danneggiato", "nel database manca la tabella MIXFILE"). Nothing was
// made.
class ModelloNonValido : public std::runtime_error {
public:
    explicit ModelloNonValido(const std::string& perche) : std::runtime_error(perche) {}
};

// The template is a database of the engine's that is damaged: the engine's
// own check found a page or an index that does not hold what its tables
// do, or the engine found it damaged as it read it (a file cut short among
// them). Copied, it would be a damaged database. Why, in the user's words
// ("il controllo delle sue pagine e dei suoi indici ha trovato errori").
// Nothing was made.
class ModelloDanneggiato : public std::runtime_error {
public:
    explicit ModelloDanneggiato(const std::string& perche) : std::runtime_error(perche) {}
};

// The database's file name leaves no room beside it for the journal the
// engine keeps under its name with "-journal" (the longest name its folder
// takes): a database made there could never be saved into. Nothing was
// made.
class NomeTroppoLungo : public std::runtime_error {
public:
    NomeTroppoLungo(std::size_t lunghezza, std::size_t massimo)
        : std::runtime_error("name too long"), lunghezza_(lunghezza), massimo_(massimo) {}
    std::size_t lunghezza() const { return lunghezza_; }  // the file's name, in bytes
    std::size_t massimo() const { return massimo_; }      // the longest it may be, in bytes

private:
    std::size_t lunghezza_, massimo_;
};

// Makes the working database `file` from the template, so that no program
// ever finds half a database, or one it cannot use, there. The template is
// checked as a working database is at start (database_layout.h) and copied
// in the same state, as the engine reads it (the committed rows of its log
// included), page by page: memory does not grow with its size, and nothing
// is made for a template that fails. The engine's own check of its pages,
// and of its indexes against its tables, runs in that state too. The copy
// is written beside `file` with no name where the file system makes such a
// file (else under a name of its own, marked as the program's copy until
// it is on disk: files/copy_beside.h), readable and writable by the user (0644
// under the umask, whatever the template's permission bits), in
// rollback-journal mode whatever the template's, and linked into place
// only when whole. When another program put a database there first, that
// one stays and the copy goes. Creates the folder when missing; a copy
// that fails leaves neither it nor the folders made. True when this call
// put the database there; a template that cannot be read (a journal it may
// not roll back beside it too) throws ModelloIlleggibile (only a regular
// file is read: a FIFO would keep the copy waiting), one that is no
// database of the program's ModelloNonValido, one the check finds damaged
// or one cut short ModelloDanneggiato, a name with no room for the journal NomeTroppoLungo,
// any other file-system failure std::system_error.
bool creaDaModello(const std::string& modello, const std::string& file);

}  // namespace storage
