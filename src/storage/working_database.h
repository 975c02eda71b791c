#pragma once
// The working database at start: created from the supplied template when
// it is missing, checked when it is there, and what the user is told when
// it cannot be used.

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace storage {

// The template cannot be read (its permissions, a folder in its place, a
// link to nowhere, ...): why, in the words the database's messages use.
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

// Copies the template to `file` so that no program ever finds half a
// database there: the copy is written beside it under a name of its own,
// readable and writable by the user (0644 under the umask, whatever the
// template's permission bits), and linked into place only when whole. When
// another program put a database there first, that one stays and the copy
// goes. Creates the folder when missing. True when this call put the
// database there; a template that cannot be read throws ModelloIlleggibile
// (only a regular file is read: a FIFO would keep the copy waiting), any
// other file-system failure std::system_error.
bool copiaModello(const std::string& modello, const std::string& file);

// copiaModello, then the new file in rollback-journal mode, whatever the
// template's: the database as the program makes it. A database that was
// there in write-ahead-log mode is put back by its first design connection.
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
