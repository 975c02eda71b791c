/*
 * Makes sure the configured working database exists and can be used, and words each failure as a
 * message for the user. preparaDatabase sends an existing file to verifica, which checks the
 * required tables and whether the engine may write the file and its folder. A missing file is
 * copied from the template into a temporary file beside it and then linked into place, so a
 * database another program put there meanwhile is kept and checked instead. Copy failures travel
 * as std::system_error carrying errno, and they become a message only in preparaDatabase.
 */
#include "shell/working_database.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include "platform/basic/text.h"
#include "platform/db/connection.h"
#include "platform/db/error_text.h"
#include "shell/config.h"

namespace shell {

namespace fs = std::filesystem;

namespace {

// The tables the programs read and write; the supplied database has them all.
const char* const kTabelle[] = {"MIXFILE",          "stampa",         "MisceleSalvate",    "Help",
                                "dosaggi",          "aggregati",      "Grafico",           "DatiFinali",
                                "tpCemento",        "acquaSlumpDmax", "ClasEspCopriferro", "ritiroStandard",
                                "maxRiscaldamento", "vapCemento",     "tempScassero",      "perditaLavor"};

// Reads errno when it throws, so it must be called straight after the failing system call, before
// anything else can change errno.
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
    // The descriptor is marked closed before close runs, so the destructor never closes it again,
    // even when close fails and this throws.
    void chiudi() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) fallito("close");
    }

private:
    int fd_;
};

// Copies in 64 KiB blocks until read returns 0; an interrupted call is retried, and a short write
// continues from where it stopped.
void copiaContenuto(int da, int a) {
    std::vector<char> blocco(1 << 16);
    for (;;) {
        const ssize_t letti = ::read(da, blocco.data(), blocco.size());
        if (letti < 0 && errno == EINTR) continue;
        if (letti < 0) fallito("read");
        if (letti == 0) return;
        // Example: 65536 bytes read and 40000 written leaves the next write at offset 40000 for
        // the other 25536.
        for (ssize_t scritti = 0; scritti < letti;) {
            const ssize_t n = ::write(a, blocco.data() + scritti, static_cast<std::size_t>(letti - scritti));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) fallito("write");
            scritti += n;
        }
    }
}

// A name beside `file` that another program or thread is unlikely to pick;
// the file is created exclusively, and another name drawn when it exists.
std::string nomeTemporaneo(const std::string& file) {
    // For file db.sqlite and pid 42 a name looks like db.sqlite.42-<number>.tmp, in the file's own
    // folder, so the later link or rename stays on one file system.
    return file + "." + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()) + ".tmp";
}

// ---- what the user is told ----

const char* const kNonParte = "Il programma non può partire: ";

// Turns the errno codes a creation can meet into a plain reason; any other code is shown by its
// number.
std::string causaDiSistema(int codice) {
    switch (codice) {
    case ENOTDIR: return "una parte del percorso è un file, non una cartella";
    case EEXIST: return "al suo posto c'è un file";
    case EACCES:
    case EPERM: return "mancano i permessi";
    case EROFS: return "il disco è in sola lettura";
    case ENOSPC: return "il disco è pieno";
    case ENAMETOOLONG: return "il nome è troppo lungo";
    case ENOENT: return "in quella posizione non si possono creare cartelle";
    default: return "il sistema non lo consente (codice " + std::to_string(codice) + ")";
    }
}

// The configuration file as the messages name it.
std::string delFile(const std::string& fileIni) { return "del file " + fileIni; }

std::string cartellaNonCreabile(const std::string& cartella, int codice, const std::string& fileIni) {
    return std::string(kNonParte) + "la cartella del database non si può creare (" + causaDiSistema(codice) +
           ").\rCartella: " + db::percorsoMostrato(cartella) +
           "\r\rIndicare una cartella valida nella riga PATH del file " + fileIni + ", poi riavviare il programma.";
}

std::string fileNonCreabile(const std::string& file, int codice, const std::string& fileIni) {
    const std::string rimedio = codice == ENAMETOOLONG
                                    ? "Accorciare il nome " + db::righeIni(delFile(fileIni))
                                    : "Indicare una cartella scrivibile nella riga PATH del file " + fileIni;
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

// The cause is a copy, so setting altroDatabase changes only what db::rimedio sees here, not the
// caller's cause.
std::string databaseInutilizzabile(db::Causa causa, const std::string& file, const std::string& fileIni) {
    causa.altroDatabase = true;
    std::string daFare = db::rimedio(causa, delFile(fileIni));
    // The remedy starts a sentence, so its first letter is raised; the remedy must not be empty,
    // as its first character is indexed.
    daFare[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(daFare[0])));
    return std::string(kNonParte) + causa.perche + ".\rDatabase: " + db::percorsoMostrato(file) + "\r\r" + daFare +
           ", poi riavviare il programma.";
}

std::string tabelleMancanti(const std::vector<std::string>& mancanti) {
    // Equal sizes mean all sixteen tables are missing, since each is added at most once; the file
    // is then described instead of having its tables listed.
    if (mancanti.size() == std::size(kTabelle)) return "il file non contiene nessuna delle tabelle del programma";
    std::string elenco;
    for (const std::string& t : mancanti) elenco += (elenco.empty() ? "" : ", ") + t;
    return mancanti.size() == 1 ? "nel database manca la tabella " + elenco
                                : "nel database mancano le tabelle " + elenco;
}

std::string soloLettura(const std::string& file, const std::string& fileIni) {
    const db::Causa causa{"", "rendere scrivibili il file e la sua cartella", true};
    return "Il database è in sola lettura: si possono consultare progetti e aggregati, ma nessuna modifica potrà "
           "essere salvata.\rDatabase: " +
           db::percorsoMostrato(file) + "\r\rPer lavorare, " + db::rimedio(causa, delFile(fileIni)) +
           ", poi riavviare il programma.";
}

// The database that is there: one that the engine reads, with every table,
// and whether the engine may write it.
EsitoDatabase verifica(const std::string& file, const std::string& fileIni) {
    using Stato = EsitoDatabase::Stato;
    try {
        db::Connection connessione;
        connessione.open(file);
        const db::Recordset presenti = connessione.query("SELECT name FROM sqlite_master WHERE type = 'table'");
        std::vector<std::string> mancanti;
        // Names are compared upper-cased, so a table stored as AGGREGATI counts for aggregati.
        for (const char* tabella : kTabelle) {
            bool trovata = false;
            for (const auto& riga : presenti.rows())
                if (basic::upper(riga[0].toText()) == basic::upper(tabella)) trovata = true;
            if (!trovata) mancanti.emplace_back(tabella);
        }
        if (!mancanti.empty())
            return {Stato::Inutilizzabile,
                    databaseInutilizzabile({tabelleMancanti(mancanti), "", true}, file, fileIni)};
        if (connessione.soloLettura()) return {Stato::SolaLettura, soloLettura(file, fileIni)};
    } catch (const db::DbError& e) {
        return {Stato::Inutilizzabile, databaseInutilizzabile(e.causa(), file, fileIni)};
    }
    // The engine writes its journal beside the file.
    if (::access(fs::path(file).parent_path().c_str(), W_OK) != 0)
        return {Stato::SolaLettura, soloLettura(file, fileIni)};
    return {};
}

}  // namespace

// Returns true when this call put the file in place and false when a file was already there. It
// throws std::system_error for any other failure, after removing its temporary copy.
bool copiaModello(const std::string& modello, const std::string& file) {
    const fs::path cartella = fs::path(file).parent_path();
    // A failure here throws std::filesystem::filesystem_error, which derives from
    // std::system_error, so preparaDatabase's handler catches it too.
    if (!cartella.empty()) fs::create_directories(cartella);
    const Descrittore sorgente(::open(modello.c_str(), O_RDONLY | O_CLOEXEC));
    if (sorgente.get() < 0) fallito("open");

    std::string temporaneo;
    int fd = -1;
    // With O_EXCL a taken name fails with EEXIST and another name is drawn; any other open error
    // leaves the loop.
    do {
        temporaneo = nomeTemporaneo(file);
        fd = ::open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EEXIST);
    if (fd < 0) fallito("open");
    Descrittore copia(fd);
    try {
        copiaContenuto(sorgente.get(), copia.get());
        // The copy is synced before it is linked, so the database name never appears on a copy
        // whose data has not reached the disk.
        if (::fsync(copia.get()) != 0) fallito("fsync");
        // The copy is closed here so that a close error throws instead of being ignored in the
        // destructor.
        copia.chiudi();
        // A hard link never replaces a database another program has put
        // there (and may already be writing); renaming would.
        if (::link(temporaneo.c_str(), file.c_str()) == 0) {
            ::unlink(temporaneo.c_str());
            return true;
        }
        // EEXIST means another program created the database first: its file stays and only the
        // temporary copy is removed.
        if (errno == EEXIST) {
            ::unlink(temporaneo.c_str());
            return false;
        }
        // A file system without hard links: the rename, unless the place is taken.
        // NOLINTNEXTLINE(misc-redundant-expression): the two codes are one on Linux, not everywhere.
        if ((errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP) && !fs::exists(file)) {
            if (::rename(temporaneo.c_str(), file.c_str()) == 0) return true;
        }
        // Any other link error, or a failed rename, throws here, and the handler below removes the
        // temporary copy.
        fallito("link");
    } catch (...) {
        ::unlink(temporaneo.c_str());
        throw;
    }
}

// Returns false, touching nothing, when a file was already in place. On its own copy it calls
// usaRegistroAnticipato, and an engine error there is left for the first use to report.
bool creaDaModello(const std::string& modello, const std::string& file) {
    if (!copiaModello(modello, file)) return false;
    try {
        db::Connection connessione;
        connessione.open(file);
        connessione.usaRegistroAnticipato();
    } catch (const db::DbError&) {
        // A copy the engine cannot open shows it at its first use.
    }
    return true;
}

// An existing file gets verifica's verdict. A missing one gives Creato after a fresh copy, or
// Inutilizzabile with the reason when the folder, the template or the copy fails.
EsitoDatabase preparaDatabase(const std::string& modello, const std::string& fileIni) {
    using Stato = EsitoDatabase::Stato;
    const std::string file = databaseFile();
    std::error_code stato;
    // If exists itself fails, it sets the error code and returns false, so the start goes on as if
    // the file were missing.
    if (fs::exists(file, stato)) return verifica(file, fileIni);

    const std::string cartella = fs::path(file).parent_path().string();
    if (!cartella.empty()) {
        std::error_code errore;
        fs::create_directories(cartella, errore);
        if (errore) return {Stato::Inutilizzabile, cartellaNonCreabile(cartella, errore.value(), fileIni)};
    }
    if (modello.empty() || !fs::exists(modello, stato))
        return {Stato::Inutilizzabile, modelloMancante(file, modello, fileIni)};
    try {
        // false means another program put the database there after the exists check, so that file
        // is verified like an existing one.
        if (!creaDaModello(modello, file)) return verifica(file, fileIni);
    } catch (const std::system_error& e) {
        return {Stato::Inutilizzabile, fileNonCreabile(file, e.code().value(), fileIni)};
    }
    return {Stato::Creato, "Il database di lavoro è stato creato in:\r" + db::percorsoMostrato(file)};
}

}  // namespace shell
