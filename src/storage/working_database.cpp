#include "storage/working_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/basic/text.h"
#include "platform/db/connection.h"
#include "platform/db/error_text.h"
#include "platform/db/path_reach.h"
#include "platform/files/file_beside.h"
#include "session/config.h"
#include "storage/database_layout.h"

namespace storage {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fallito(const char* cosa) { throw std::system_error(errno, std::generic_category(), cosa); }

// A file descriptor closed when it goes.
class Descrittore {
public:
    explicit Descrittore(int fd) : fd_(fd) {}
    ~Descrittore() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// ---- the copy ----

// The copy, made beside the file: with no name where the file system makes
// such a file, so that a program that ends while writing it leaves
// nothing. Else under a name of its own (`nome`), locked for as long as it
// is written (the lock goes with the program, however it ends): a start
// that finds such a copy nobody holds, bearing the program's mark, removes
// it (rimuoviCopieInterrotte). When such a start took the new file between
// its creation and the lock, the name goes and another is drawn.
struct Copia {
    int fd;
    std::string nome;
};

Copia creaCopia(const std::string& file) {
    for (;;) {
        const files::FileAccanto copia = files::creaPerIlPosto(file, false, 0644);
        if (copia.fd < 0) throw std::system_error(copia.errore, std::generic_category(), "open");
        if (copia.nome.empty()) return {copia.fd, ""};
        if (::flock(copia.fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat info {};
            if (::fstat(copia.fd, &info) == 0 && info.st_nlink > 0) return {copia.fd, copia.nome};
        } else if (errno != EWOULDBLOCK) {
            // A file system without these locks: no start removes the copy either.
            return {copia.fd, copia.nome};
        } else {
            // A start looking for copies left behind holds it: it bears no
            // mark yet, so that start leaves it, and the name goes here.
            struct stat aperta {
            }, nominata{};
            if (::fstat(copia.fd, &aperta) == 0 && ::lstat(copia.nome.c_str(), &nominata) == 0 &&
                aperta.st_dev == nominata.st_dev && aperta.st_ino == nominata.st_ino)
                ::unlink(copia.nome.c_str());
        }
        ::close(copia.fd);
    }
}

// Puts the whole copy at the file's name, never in place of a database
// another program put there first (and may already be writing), which a
// rename would replace: true when it is in place, false when that one is
// there.
bool mettiAlPosto(const Copia& copia, const std::string& file) {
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
    // A file system without hard links: the rename, unless the place is taken.
    // NOLINTNEXTLINE(misc-redundant-expression): the two codes are one on Linux, not everywhere.
    if ((errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP) && !fs::exists(file)) {
        if (::rename(copia.nome.c_str(), file.c_str()) == 0) return true;
    }
    fallito("link");
}

// The template as the system shows it: a regular file that may be read
// (a FIFO would keep the start waiting), whose header, when it is one of
// the engine's, is of a format the program may write (the engine would
// open a newer one read-only, or not at all). Read on a descriptor of its
// own, closed before the engine opens the file: closing it later would
// drop the engine's locks on the file.
void controllaModello(const std::string& modello) {
    const Descrittore fd(::open(modello.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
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
// may not roll back, or may not read; a disk fault). The journal goes
// before the template is put back: the engine would roll it back into a
// new one.
[[noreturn]] void rifiutoDelModello(const db::DbError& e, const std::string& modello) {
    const std::string giornale = modello + "-journal";
    if (e.code() == SQLITE_READONLY_ROLLBACK ||
        (e.causa().accanto && ::access(giornale.c_str(), R_OK) != 0 && errno == EACCES))
        throw ModelloIlleggibile(e.causa().perche,
                                 "eliminare il giornale " + db::percorsoMostrato(giornale) +
                                     " e reinstallare il programma",
                                 ModelloIlleggibile::Reinstallazione::NonBasta);
    if (e.causa().altroDatabase) throw ModelloNonValido(e.causa().perche);
    throw ModelloIlleggibile(e.causa().perche, e.causa().rimedio,
                             e.causa().accanto ? ModelloIlleggibile::Reinstallazione::NonBasta
                                               : ModelloIlleggibile::Reinstallazione::Basta);
}

// The engine's own check of the template's pages, in the state held: it
// reads every page a table or an index uses, and tells a page no table
// uses (a file longer than its database).
bool modelloIntegro(db::Connection& sorgente) {
    return sorgente.query("PRAGMA quick_check(1)").field("quick_check") == db::Value("ok");
}

// The longest file name a database may have in `cartella`: the journal
// the engine keeps beside it needs 8 bytes more.
std::size_t nomeDelDatabaseMassimo(const std::string& cartella) {
    return files::nomeMassimo(cartella) - std::strlen("-journal");
}

// Whether the file open at `fd` is surely a copy that a program of the
// user's wrote under a name whose mark is `segno`: a regular file of one
// name, the user's own, that bears the mark. A user's file named so stays.
bool copiaDelProgramma(int fd, const std::string& segno) {
    struct stat info {};
    if (segno.empty() || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        info.st_nlink != 1)
        return false;
    std::string letto(segno.size(), '\0');
    return ::pread(fd, letto.data(), letto.size(), 0) == static_cast<ssize_t>(letto.size()) && letto == segno;
}

// Removes the copies of `file` that a program left when it ended while
// copying under a name: those that bear the program's mark and that no
// live program holds locked. The lock is taken before the name is
// removed, so a copy being written stays.
void rimuoviCopieInterrotte(const std::string& file) {
    const fs::path percorso(file);
    const std::string base = percorso.filename().string();
    const fs::path cartella = percorso.parent_path().empty() ? fs::path(".") : percorso.parent_path();
    std::error_code errore;
    fs::directory_iterator voce(cartella, errore);
    for (; !errore && voce != fs::directory_iterator(); voce.increment(errore)) {
        const fs::path copia = voce->path();
        const std::string nome = copia.filename().string();
        if (!files::eNomeAccanto(nome, base, cartella.string())) continue;
        const Descrittore fd(::open(copia.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 ||
            !copiaDelProgramma(fd.get(), files::segnoDelNome(nome)))
            continue;
        // Still the file that was locked, not one put under the name since.
        struct stat bloccata {
        }, nominata{};
        if (::fstat(fd.get(), &bloccata) == 0 && ::lstat(copia.c_str(), &nominata) == 0 &&
            bloccata.st_dev == nominata.st_dev && bloccata.st_ino == nominata.st_ino)
            ::unlink(copia.c_str());
    }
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

// ---- what the user is told ----

const char* const kNonParte = "Il programma non può partire: ";

std::string causaDiSistema(int codice) {
    switch (codice) {
    case ENOTDIR: return "una parte del percorso è un file, non una cartella";
    case EEXIST: return "al suo posto c'è un file";
    case EACCES:
    case EPERM: return "mancano i permessi";
    case EROFS: return "il disco è in sola lettura";
    case ENOSPC:
    case EDQUOT: return "il disco è pieno";
    case ENAMETOOLONG: return "il nome è troppo lungo";
    case ELOOP: return "i collegamenti del percorso formano un ciclo";
    case ENOENT: return "in quella posizione non si possono creare cartelle";
    default: return "il sistema non lo consente (codice " + std::to_string(codice) + ")";
    }
}

bool discoPieno(int codice) { return codice == ENOSPC || codice == EDQUOT; }

// The configuration file as the messages name it.
std::string delFile(const std::string& fileIni) { return "del file " + fileIni; }

std::string cartellaNonCreabile(const std::string& cartella, int codice, const std::string& fileIni) {
    const std::string altra = "ndicare una cartella valida nella riga PATH " + delFile(fileIni);
    return std::string(kNonParte) + "la cartella del database non si può creare (" + causaDiSistema(codice) +
           ").\rCartella: " + db::percorsoMostrato(cartella) + "\r\r" +
           (discoPieno(codice) ? "Liberare spazio sul disco, o i" + altra : "I" + altra) +
           ", poi riavviare il programma.";
}

// The folder named is the one to make reachable: the first on the way that
// cannot be looked into, which may lie above the database's own; else (a
// loop of links) the database's folder.
std::string cartellaIrraggiungibile(const std::string& file, int codice, const std::string& fileIni) {
    std::string cartella = codice == EACCES || codice == EPERM ? db::primaCartellaChiusa(file) : "";
    if (cartella.empty()) cartella = fs::path(file).parent_path().string();
    return std::string(kNonParte) + "la cartella del database non si può raggiungere (" + causaDiSistema(codice) +
           ").\rCartella: " + db::percorsoMostrato(cartella) + "\rDatabase: " + db::percorsoMostrato(file) +
           "\r\rRenderla raggiungibile, o indicare un'altra cartella nella riga PATH " + delFile(fileIni) +
           ", poi riavviare il programma.";
}

std::string fileNonCreabile(const std::string& file, int codice, const std::string& fileIni) {
    const std::string rimedio =
        codice == ENAMETOOLONG ? "Accorciare il nome " + db::righeIni(delFile(fileIni))
        : discoPieno(codice)
            ? "Liberare spazio sul disco, o indicare un'altra cartella nella riga PATH " + delFile(fileIni)
            : "Indicare una cartella scrivibile nella riga PATH " + delFile(fileIni);
    return std::string(kNonParte) + "il database di lavoro non si può creare nella sua cartella (" +
           causaDiSistema(codice) + ").\rDatabase: " + db::percorsoMostrato(file) + "\r\r" + rimedio +
           ", poi riavviare il programma.";
}

std::string modelloMancante(const std::string& file, const std::string& modello, const std::string& fileIni) {
    return std::string(kNonParte) +
           "il database non esiste e manca il database di partenza da cui crearlo.\rDatabase: " +
           db::percorsoMostrato(file) + "\rDatabase di partenza: " + db::percorsoMostrato(modello) +
           "\r\rIndicare un database esistente " + db::righeIni(delFile(fileIni)) + ", o reinstallare il programma.";
}

std::string modelloIlleggibile(const std::string& file, const std::string& modello, const ModelloIlleggibile& e,
                               const std::string& fileIni) {
    std::string daFare = e.rimedio().empty() ? "" : e.rimedio() + ", o ";
    daFare += "indicare un database esistente " + db::righeIni(delFile(fileIni));
    if (e.reinstallazioneBasta()) daFare += ", o reinstallare il programma";
    daFare[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(daFare[0])));
    return std::string(kNonParte) +
           "il database non esiste e il database di partenza da cui crearlo non si può leggere (" + e.what() +
           ").\rDatabase: " + db::percorsoMostrato(file) + "\rDatabase di partenza: " + db::percorsoMostrato(modello) +
           "\r\r" + daFare + ", poi riavviare il programma.";
}

std::string modelloDanneggiato(const std::string& file, const std::string& modello, const std::string& fileIni) {
    return std::string(kNonParte) +
           "il database non esiste e il database di partenza da cui crearlo è danneggiato (il controllo delle sue "
           "pagine ha trovato errori).\rDatabase: " +
           db::percorsoMostrato(file) + "\rDatabase di partenza: " + db::percorsoMostrato(modello) +
           "\r\rReinstallare il programma, o indicare un database esistente " + db::righeIni(delFile(fileIni)) +
           ", poi riavviare il programma.";
}

// The file's name, in bytes as the folder counts them, against the longest
// it may be: what to take off the DB line, which alone names the file.
std::string nomeTroppoLungo(const std::string& file, const NomeTroppoLungo& e, const std::string& fileIni) {
    return std::string(kNonParte) + "il nome del database è troppo lungo (il nome del file è di " +
           std::to_string(e.lunghezza()) + " byte; nella sua cartella può averne al massimo " +
           std::to_string(e.massimo()) +
           ", per lasciare posto accanto al giornale delle modifiche).\rDatabase: " + db::percorsoMostrato(file) +
           "\r\rAccorciare il nome nella riga DB " + delFile(fileIni) + " di almeno " +
           std::to_string(e.lunghezza() - e.massimo()) +
           " byte (una lettera accentata ne occupa 2), poi riavviare il programma.";
}

std::string modelloNonValido(const std::string& file, const std::string& modello, const ModelloNonValido& e,
                             const std::string& fileIni) {
    return std::string(kNonParte) +
           "il database non esiste e il database di partenza da cui crearlo non è un database del programma (" +
           e.what() + ").\rDatabase: " + db::percorsoMostrato(file) +
           "\rDatabase di partenza: " + db::percorsoMostrato(modello) +
           "\r\rReinstallare il programma, o indicare un database esistente " + db::righeIni(delFile(fileIni)) +
           ", poi riavviare il programma.";
}

// The engine's journal or log under the name of a database that is not
// there (the database moved or deleted without them): a database made at
// the name would take it for its own, and the engine would write its
// pages into the new file.
std::vector<std::string> fileDelMotoreSenzaDatabase(const std::string& file) {
    std::vector<std::string> orfani;
    for (const char* suffisso : {"-journal", "-wal"}) {
        struct stat info {};
        if (const std::string accanto = file + suffisso; ::lstat(accanto.c_str(), &info) == 0)
            orfani.push_back(accanto);
    }
    return orfani;
}

std::string fileSenzaDatabase(const std::string& file, const std::vector<std::string>& orfani,
                              const std::string& fileIni) {
    std::string nomi;
    for (const std::string& orfano : orfani) nomi += "\rFile: " + db::percorsoMostrato(orfano);
    const bool uno = orfani.size() == 1;
    return std::string(kNonParte) + "il database non esiste, ma accanto al suo nome " +
           (uno ? "c'è un file" : "ci sono dei file") + " delle sue modifiche: un database nuovo " +
           (uno ? "lo prenderebbe per suo" : "li prenderebbe per suoi") +
           " e ne risulterebbe danneggiato.\rDatabase: " + db::percorsoMostrato(file) + nomi +
           "\r\rSe il database è stato spostato, rimetterlo al suo posto; se no, " +
           (uno ? "spostare altrove quel file" : "spostare altrove quei file") + " o indicare un altro database " +
           db::righeIni(delFile(fileIni)) + ". Poi riavviare il programma.";
}

// What stands on the way where a folder of the database should be: a file,
// or a link that leads nowhere (a folder cannot be made through it).
std::string percorsoBloccato(const std::string& file, const db::Ostacolo& ostacolo, const std::string& fileIni) {
    const bool unFile = ostacolo.tipo == db::Ostacolo::Tipo::NonCartella;
    return std::string(kNonParte) + "la cartella del database non si può creare (sul percorso c'è " +
           (unFile ? "un file al posto di una cartella" : "un collegamento che non porta a nessuna cartella") + ").\r" +
           (unFile ? "File: " : "Collegamento: ") + db::percorsoMostrato(ostacolo.dove) +
           "\rDatabase: " + db::percorsoMostrato(file) + "\r\r" +
           (unFile ? "Spostare o rinominare quel file" : "Correggere il collegamento") +
           ", o indicare un'altra cartella nella riga PATH " + delFile(fileIni) + ", poi riavviare il programma.";
}

// No supplied database at all. One that is there but cannot be looked at,
// or a link or a file in the way, is told by the copy, with why.
bool modelloAssente(const std::string& modello) {
    std::error_code stato;
    return modello.empty() || (!fs::exists(modello, stato) && !stato && db::cosaAlPostoDiUnFile(modello).empty() &&
                               db::ostacoloSulPercorso(modello).tipo == db::Ostacolo::Tipo::Nessuno);
}

// A name with a null character, which no file name may hold: the
// character is shown as <NUL>, as a message cannot hold it either.
std::string carattereNullo(const std::string& file, const std::string& fileIni) {
    return std::string(kNonParte) +
           "il percorso del database contiene un carattere nullo, che i nomi dei file non ammettono.\rDatabase: " +
           db::percorsoMostrato(basic::replaceAll(file, std::string(1, '\0'), "<NUL>")) +
           "\r\rCorreggere il percorso " + db::righeIni(delFile(fileIni)) + ", poi riavviare il programma.";
}

std::string databaseInutilizzabile(db::Causa causa, const std::string& file, const std::string& fileIni) {
    // A remedy that keeps the file at a restart (a shorter name) is the one.
    causa.altroDatabase = !causa.riavvio;
    std::string daFare = db::rimedio(causa, delFile(fileIni));
    daFare[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(daFare[0])));
    return std::string(kNonParte) + causa.perche + ".\rDatabase: " + db::percorsoMostrato(file) + "\r\r" + daFare +
           ", poi riavviare il programma.";
}

std::string soloLettura(const std::string& file, const std::string& fileIni) {
    const db::Causa causa{"", "rendere scrivibili il file e la sua cartella", true};
    return "Il database è in sola lettura: si possono consultare progetti e aggregati, ma nessuna modifica potrà "
           "essere salvata.\rDatabase: " +
           db::percorsoMostrato(file) + "\r\rPer lavorare, " + db::rimedio(causa, delFile(fileIni)) +
           ", poi riavviare il programma.";
}

// A database there whose name leaves no room for the journal: it is read,
// but nothing can be saved into it until it has a shorter name, which
// keeps its saved designs.
std::string nomeSenzaGiornale(const std::string& file, const std::string& fileIni) {
    return "Il nome del database è troppo lungo per il giornale delle modifiche, che va creato accanto con lo stesso "
           "nome seguito da \"-journal\": si possono consultare progetti e aggregati, ma nessuna modifica potrà essere "
           "salvata.\rDatabase: " +
           db::percorsoMostrato(file) + "\r\rPer lavorare, " + db::rimedioNomeTroppoLungo(file, delFile(fileIni)) +
           ", poi riavviare il programma.";
}

// The database that is there: one that the engine reads, with every table
// and column of the program's layout, and whether the engine may write it.
EsitoDatabase verifica(const std::string& file, const std::string& fileIni) {
    using Stato = EsitoDatabase::Stato;
    try {
        db::Connection connessione;
        connessione.open(file);
        if (const std::string mancanze = mancanzeDellaStruttura(connessione); !mancanze.empty())
            return {Stato::Inutilizzabile, databaseInutilizzabile({mancanze, "", true}, file, fileIni)};
        if (fs::path(file).filename().string().size() > nomeDelDatabaseMassimo(fs::path(file).parent_path().string()))
            return {Stato::SolaLettura, nomeSenzaGiornale(file, fileIni)};
        if (connessione.soloLettura()) return {Stato::SolaLettura, soloLettura(file, fileIni)};
    } catch (const db::DbError& e) {
        return {Stato::Inutilizzabile, databaseInutilizzabile(e.causa(), file, fileIni)};
    }
    return {};
}

}  // namespace

bool creaDaModello(const std::string& modello, const std::string& file) {
    const fs::path cartella = fs::path(file).parent_path();
    // The engine keeps its journal beside the database, under the
    // database's name with "-journal": a name that leaves it no room would
    // give a database in which nothing can be saved.
    if (const std::size_t massimo = nomeDelDatabaseMassimo(cartella.string());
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
        if (!modelloIntegro(sorgente)) throw ModelloDanneggiato();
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
        const Copia copia = creaCopia(file);
        const Descrittore chiusa(copia.fd);
        temporaneo = copia.nome;
        try {
            sorgente.copiaIn(copia.fd, files::segnoDelNome(fs::path(copia.nome).filename().string()));
        } catch (const db::DbError& e) {
            rifiutoDelModello(e, modello);
        }
        if (::fsync(copia.fd) != 0) fallito("fsync");
        const bool messa = mettiAlPosto(copia, file);
        temporaneo.clear();
        return messa;
    } catch (...) {
        if (!temporaneo.empty()) ::unlink(temporaneo.c_str());
        rimuoviSeVuote(nuove);
        throw;
    }
}

EsitoDatabase preparaDatabase(const std::string& modello, const std::string& fileIni) {
    using Stato = EsitoDatabase::Stato;
    const std::string file = session::databaseFile();
    if (file.find('\0') != std::string::npos) return {Stato::Inutilizzabile, carattereNullo(file, fileIni)};
    rimuoviCopieInterrotte(file);
    std::error_code stato;
    // A link at the path that leads to no file (nowhere, or round in a loop)
    // is the file's fault, which the engine's open tells naming the file.
    if (fs::exists(file, stato) || db::collegamentoSenzaFile(file)) return verifica(file, fileIni);
    // A path that cannot be looked into is no folder to make; a name too
    // long is told by the copy, which names the file.
    if (stato && stato != std::errc::filename_too_long)
        return {Stato::Inutilizzabile, cartellaIrraggiungibile(file, stato.value(), fileIni)};
    if (const db::Ostacolo ostacolo = db::ostacoloSulPercorso(file);
        ostacolo.tipo == db::Ostacolo::Tipo::NonCartella || ostacolo.tipo == db::Ostacolo::Tipo::CollegamentoSenzaMeta)
        return {Stato::Inutilizzabile, percorsoBloccato(file, ostacolo, fileIni)};
    if (const std::vector<std::string> orfani = fileDelMotoreSenzaDatabase(file); !orfani.empty())
        return {Stato::Inutilizzabile, fileSenzaDatabase(file, orfani, fileIni)};
    if (modelloAssente(modello)) return {Stato::Inutilizzabile, modelloMancante(file, modello, fileIni)};
    try {
        if (!creaDaModello(modello, file)) return verifica(file, fileIni);
    } catch (const ModelloIlleggibile& e) {
        return {Stato::Inutilizzabile, modelloIlleggibile(file, modello, e, fileIni)};
    } catch (const ModelloNonValido& e) {
        return {Stato::Inutilizzabile, modelloNonValido(file, modello, e, fileIni)};
    } catch (const ModelloDanneggiato&) {
        return {Stato::Inutilizzabile, modelloDanneggiato(file, modello, fileIni)};
    } catch (const NomeTroppoLungo& e) {
        return {Stato::Inutilizzabile, nomeTroppoLungo(file, e, fileIni)};
    } catch (const fs::filesystem_error& e) {
        return {Stato::Inutilizzabile, cartellaNonCreabile(fs::path(file).parent_path(), e.code().value(), fileIni)};
    } catch (const std::system_error& e) {
        return {Stato::Inutilizzabile, fileNonCreabile(file, e.code().value(), fileIni)};
    }
    return {Stato::Creato, "Il database di lavoro è stato creato in:\r" + db::percorsoMostrato(file)};
}

}  // namespace storage
