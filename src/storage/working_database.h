#pragma once
// The working database at start: created from the supplied template when
// it is missing, checked when it is there, and what the user is told when
// it cannot be used.

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace storage {

// The template cannot be read (its permissions, a folder in its place, a
// link to nowhere, a journal of a change left halfway that the engine may
// not roll back, ...): why, in the words the database's messages use.
// Nothing was made.
class ModelloIlleggibile : public std::system_error {
public:
    ModelloIlleggibile(int codice, std::string perche)
        : std::system_error(codice, std::generic_category(), "template"), perche_(std::move(perche)) {}
    const std::string& perche() const { return perche_; }
    // The user may make it readable (its permissions, or its folder's).
    bool permessi() const { return code().value() == EACCES || code().value() == EPERM; }

private:
    std::string perche_;
};

// The template is no database of the program's: why, in the words of the
// check a working database gets at start ("il file non è un database valido
// o è danneggiato", "nel database manca la tabella MIXFILE"). Nothing was
// made.
class ModelloNonValido : public std::runtime_error {
public:
    explicit ModelloNonValido(const std::string& perche) : std::runtime_error(perche) {}
};

// Makes the working database `file` from the template, so that no program
// ever finds half a database, or one it cannot use, there. The template is
// checked as a working database is at start (database_layout.h) and copied
// in the same state, as the engine reads it (the committed rows of its log
// included), page by page: memory does not grow with its size, and nothing
// is made for a template that fails. The copy is written beside `file`
// under a name of its own, readable and writable by the user (0644 under
// the umask, whatever the template's permission bits), in rollback-journal
// mode whatever the template's, and linked into place only when whole.
// When another program put a database there first, that one stays and the
// copy goes. Creates the folder when missing; a copy that fails leaves
// neither it nor the folders made. True when this call put the database
// there; a template that cannot be read (a journal it may not roll back
// beside it too) throws ModelloIlleggibile (only a regular file is read: a
// FIFO would keep the copy waiting), one that is no database of the
// program's ModelloNonValido, any other file-system failure
// std::system_error.
bool creaDaModello(const std::string& modello, const std::string& file);

struct EsitoDatabase {
    enum class Stato {
        Pronto,         // there and usable
        Creato,         // copied from the template just now
        SolaLettura,    // usable for reading only: the program goes on
        Inutilizzabile  // the program cannot go on
    };
    Stato stato = Stato::Pronto;
    // What the user is told ("" when Pronto): what is wrong, the full path
    // and what to change in the file `fileIni`.
    std::string messaggio;
};

// Makes the configured database ready (databaseFile()), creating it from
// `modello` when missing (creaDaModello). Never changes a database that is
// there.
EsitoDatabase preparaDatabase(const std::string& modello, const std::string& fileIni);

}  // namespace storage
