#include "storage/template_copy.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/error_text.h"
#include "platform/db/path_reach.h"
#include "platform/files/copy_beside.h"
#include "platform/files/descriptor.h"
#include "storage/database_layout.h"

namespace storage {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fallito(const char* cosa) { throw std::system_error(errno, std::generic_category(), cosa); }

// Puts the whole copy at the file's name, never in place of a database
// another program put there first (and may already be writing), which a
// rename would replace: true when it is in place, false when that one is
// there.
bool mettiAlPosto(const files::FileAccanto& copia, const std::string& file) {
    if (copia.nome.empty()) {
        const int errore = files::daiNome(copia.fd, file);
        if (errore == EEXIST) return false;
        if (errore != 0) throw std::system_error(errore, std::generic_category(), "link");
        return true;
    }
    // One step that never replaces: no moment with the copy under two names.
    if (::renameat2(AT_FDCWD, copia.nome.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) {
        ::unlink(copia.nome.c_str());
        return false;
    }
    if (errno != EINVAL && errno != ENOSYS) fallito("rename");
    // A file system without that rename: a hard link, then the copy's name goes.
    if (::link(copia.nome.c_str(), file.c_str()) == 0) {
        ::unlink(copia.nome.c_str());
        return true;
    }
    if (errno == EEXIST) {
        ::unlink(copia.nome.c_str());
        return false;
    }
    // A file system without hard links: the rename, unless the place is
    // taken (a database made between the look and the rename would be
    // replaced: no call of such a file system can tell).
    // NOLINTNEXTLINE(misc-redundant-expression): the two codes are one on Linux, not everywhere.
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) fallito("link");
    if (fs::exists(file)) {
        ::unlink(copia.nome.c_str());
        return false;
    }
    if (::rename(copia.nome.c_str(), file.c_str()) != 0) fallito("rename");
    return true;
}

// ---- the template ----

// Why the template is damaged.
const char* const kErrori = "il controllo delle sue pagine e dei suoi indici ha trovato errori";
const char* const kTroncato = "il file è troncato: la sua ultima pagina è incompleta";

// The template as the system shows it: a regular file that may be read
// (a FIFO would keep the start waiting), whose header, when it is one of
// the engine's, is of a format the program may write (the engine would
// open a newer one read-only, or not at all). Read on a descriptor of its
// own, closed before the engine opens the file: closing it later would
// drop the engine's locks on the file.
void controllaModello(const std::string& modello) {
    const files::Descrittore fd(::open(modello.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
        const int errore = errno;
        const db::Causa causa = db::fileNonApribile(modello);
        // A closed folder on the way is made reachable, the file's own
        // permissions readable; anything else in its place takes a new
        // install.
        std::string rimedio;
        if (errore == EACCES || errore == EPERM)
            rimedio =
                db::primaCartellaChiusa(modello).empty() ? "rendere leggibile il database di partenza" : causa.rimedio;
        throw ModelloIlleggibile(causa.perche, rimedio);
    }
    if (!S_ISREG(info.st_mode)) throw ModelloIlleggibile(db::fileNonApribile(modello).perche, "");
    unsigned char intestazione[20] = {};
    if (::pread(fd.get(), intestazione, sizeof intestazione, 0) == static_cast<ssize_t>(sizeof intestazione) &&
        std::memcmp(intestazione, "SQLite format 3", 16) == 0 && (intestazione[18] > 2 || intestazione[19] > 2))
        throw ModelloNonValido("il formato del file è più recente di quello che il programma sa scrivere");
}

// The engine's refusal of the template, as the template's: a file that is
// no database of the program's, or one it cannot read whole (a journal it
// may not roll back, or may not read: on a file it may only read, the
// engine takes one it may not read for one to roll back; a disk fault).
// The journal goes before the template is put back: the engine would roll
// it back into a new one.
[[noreturn]] void rifiutoDelModello(const db::DbError& e, const std::string& modello) {
    const std::string giornale = modello + "-journal";
    if (e.code() == SQLITE_READONLY_ROLLBACK)
        throw ModelloIlleggibile(e.causa().perche,
                                 "eliminare il giornale " + db::percorsoMostrato(giornale) +
                                     " e reinstallare il programma",
                                 ModelloIlleggibile::Reinstallazione::NonBasta);
    // A file cut short among them: the engine finds fewer pages than its
    // header counts, or pages it cannot read.
    if ((e.code() & 0xFF) == SQLITE_CORRUPT) throw ModelloDanneggiato(kErrori);
    if (e.causa().altroDatabase) throw ModelloNonValido(e.causa().perche);
    throw ModelloIlleggibile(e.causa().perche, e.causa().rimedio,
                             e.causa().accanto ? ModelloIlleggibile::Reinstallazione::NonBasta
                                               : ModelloIlleggibile::Reinstallazione::Basta);
}

// Why the template, in the state held, is damaged; "" when it is whole.
// The engine's own check reads every page a table or an index uses, and
// compares every row of a table with each of its indexes (a look-up
// through an index that points to another row would give a wrong figure
// with no word). The engine reads the bytes missing from a file cut inside
// its last page as zeros, and may find nothing wrong: with the rollback
// journal no program writes the file while the state is held, and a file
// that ends inside a page was cut. Bytes past the pages the header counts
// are none of the database's: the copy leaves them out.
std::string dannoDelModello(db::Connection& sorgente) {
    if (sorgente.query("PRAGMA integrity_check(1)").field("integrity_check") != db::Value("ok")) return kErrori;
    if (sorgente.query("PRAGMA journal_mode").field("journal_mode") == db::Value("wal")) return "";
    const long long pagina = sorgente.query("PRAGMA page_size").field("page_size").toInt64();
    const long long pagine = sorgente.query("PRAGMA page_count").field("page_count").toInt64();
    const long long byte = sorgente.byteDelFile();
    return byte >= 0 && byte % pagina != 0 && byte < pagine * pagina ? kTroncato : "";
}

// The folders of `cartella` that are not there yet, the innermost first.
std::vector<fs::path> cartelleMancanti(const fs::path& cartella) {
    std::vector<fs::path> mancanti;
    std::error_code errore;
    for (fs::path p = cartella; !p.empty() && !fs::exists(p, errore); p = p.parent_path()) {
        mancanti.push_back(p);
        if (p == p.parent_path()) break;
    }
    return mancanti;
}

// Removes, in their order, those of the folders that are still empty: the
// innermost first, each one's folder after it.
void rimuoviSeVuote(const std::vector<fs::path>& cartelle) {
    for (const fs::path& cartella : cartelle) ::rmdir(cartella.c_str());
}

}  // namespace

bool creaDaModello(const std::string& modello, const std::string& file) {
    const fs::path cartella = fs::path(file).parent_path();
    // The engine keeps its journal beside the database, under the
    // database's name with "-journal": a name that leaves it no room would
    // give a database in which nothing can be saved.
    if (const std::size_t massimo = db::nomeDelDatabaseMassimo(cartella.string());
        fs::path(file).filename().string().size() > massimo)
        throw NomeTroppoLungo(fs::path(file).filename().string().size(), massimo);
    controllaModello(modello);
    // Checked and copied in one state of the template, before anything is
    // made: a template that is no database of the program's, or a damaged
    // one, leaves nothing, however many starts refuse it at once.
    db::Connection sorgente;
    std::optional<db::StatoUnico> stato;
    try {
        sorgente.openInLettura(modello);
        stato.emplace(sorgente);
        if (const std::string mancanze = mancanzeDellaStruttura(sorgente); !mancanze.empty())
            throw ModelloNonValido(mancanze);
        if (const std::string danno = dannoDelModello(sorgente); !danno.empty()) throw ModelloDanneggiato(danno);
    } catch (const db::DbError& e) {
        rifiutoDelModello(e, modello);
    }
    const std::vector<fs::path> nuove = cartelleMancanti(cartella);
    std::string temporaneo;
    try {
        if (!cartella.empty()) fs::create_directories(cartella);
        // Closed when it goes, once it is in place: until then the lock of
        // one with a name tells a start that it is being written. Its data
        // are on disk by then.
        const files::FileAccanto copia = files::creaCopia(file, false, 0644);
        if (copia.fd < 0) throw std::system_error(copia.errore, std::generic_category(), "open");
        const files::Descrittore chiusa(copia.fd);
        temporaneo = copia.nome;
        try {
            sorgente.copiaIn(copia.fd, files::segnoDellaCopia(copia));
        } catch (const db::DbError& e) {
            rifiutoDelModello(e, modello);
        }
        const bool messa = mettiAlPosto(copia, file);
        temporaneo.clear();
        if (messa) files::messaAlPosto(copia.fd);
        return messa;
    } catch (...) {
        if (!temporaneo.empty()) ::unlink(temporaneo.c_str());
        rimuoviSeVuote(nuove);
        throw;
    }
}

}  // namespace storage
