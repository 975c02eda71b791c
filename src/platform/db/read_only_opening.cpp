// Opening a database file by what the program may do with it: for writing
// when it may write the file and its folder, else for reading only in a way
// that makes nothing beside the file; and opening it anew for writing, with
// the rows of the work tables, once a file opened for reading only may be
// written.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/db/connection.h"
#include "platform/db/engine.h"
#include "platform/db/path_reach.h"
#include "platform/db/wal_index_in_memory.h"

namespace db {

namespace {

std::string cartellaDi(const std::string& path) {
    const std::string cartella = std::filesystem::path(path).parent_path().string();
    return cartella.empty() ? "." : cartella;
}

// The program may write the file and make the engine's files beside it.
bool scrivibile(const std::string& path) {
    return access(path.c_str(), W_OK) == 0 && access(cartellaDi(path).c_str(), W_OK | X_OK) == 0;
}

// The engine makes the files of the log with the permission bits of the
// database: a session that could only read a file without the write bit
// used to leave them so, and the engine cannot write through them once the
// database may be written again.
void rendiScrivibiliFileDelRegistro(const std::string& path) {
    for (const char* suffisso : {"-wal", "-shm"}) {
        const std::string file = path + suffisso;
        struct stat info {};
        if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            (info.st_mode & S_IWUSR) == 0)
            ::chmod(file.c_str(), (info.st_mode & 07777) | S_IWUSR);
    }
}

// The file as the engine's URI names it: the path from the root, with the
// characters a URI gives a meaning of its own escaped.
std::string uri(const std::string& path) {
    std::error_code errore;
    const std::filesystem::path assoluto = std::filesystem::absolute(path, errore);
    std::string testo = "file://";
    for (const char c : errore ? path : assoluto.string()) {
        if (c != '%' && c != '?' && c != '#') {
            testo += c;
            continue;
        }
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
        testo += escape;
    }
    return testo;
}

}  // namespace

void Connection::preparaApertura(const std::string& path) {
    avviaMotore();
    close();
    // Something other than a file at the path is named, never opened: a
    // FIFO would keep a read-only open waiting for a writer.
    if (!cosaAlPostoDiUnFile(path).empty())
        throw DbError(Operazione::Apertura, SQLITE_CANTOPEN, causaErrore(SQLITE_CANTOPEN, "", path), path);
    // Another connection of the program whose file was replaced gives its
    // log back first: the engine would take it for the log of the file now
    // at the path.
    lasciaRegistriSostituiti(path);
}

void Connection::open(const std::string& path) {
    preparaApertura(path);
    if (!scrivibile(path)) return apriInLettura(path);
    rendiScrivibiliFileDelRegistro(path);
    apri(path, SQLITE_OPEN_READWRITE, path);
}

void Connection::openInLettura(const std::string& path) {
    preparaApertura(path);
    apriInLettura(path);
}

void Connection::apriInLettura(const std::string& path) {
    // Without a log beside it, no program has the file open in log mode and
    // nothing committed waits in a log: the file is read as it stands, and
    // the engine makes no files of the log (the folder may not allow it, and
    // they would keep the database's read-only bits). With a log, the engine
    // reads through it.
    std::error_code nessuno;
    const bool registro = std::filesystem::exists(path + "-wal", nessuno);
    if (!registro) {
        apri(uri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, path);
        // The header's read version is 2 in write-ahead-log mode.
        if (byteIntestazione(19) == 2) return;
        close();
    }
    // A log without its index, as a copy that left the index out: a
    // program writing the log would have made the index, so nobody is, and
    // the engine reads the log with an index of the connection's own
    // instead of making the file (which a folder that may only be read
    // refuses).
    if (registro && !std::filesystem::exists(path + "-shm", nessuno))
        return apri(path, SQLITE_OPEN_READONLY, path, fileSystemIndiceInMemoria());
    apri(path, SQLITE_OPEN_READONLY, path);
}

bool Connection::soloLettura() const { return handle_ && sqlite3_db_readonly(handle_, "main") == 1; }

unsigned char Connection::byteIntestazione(int posizione) const {
    // Through the engine's own handle of the file: opening and closing
    // another one would drop the locks the engine holds on it.
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(handle_, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        return 0;
    unsigned char byte = 0;
    return file->pMethods->xRead(file, &byte, 1, posizione) == SQLITE_OK ? byte : 0;
}

long long Connection::byteDelFile() const {
    sqlite3_file* file = nullptr;
    sqlite3_int64 byte = -1;
    if (sqlite3_file_control(handle_, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods || file->pMethods->xFileSize(file, &byte) != SQLITE_OK)
        return -1;
    return byte;
}

// The header's write version is above 2 for a file the engine may only read.
bool Connection::scriverebbe() const { return scrivibile(path_) && byteIntestazione(18) <= 2; }

bool Connection::comeRiaperta() const {
    if (!handle_ || sqlite3_get_autocommit(handle_) == 0) return false;
    if (spostato().value_or(true) || alPercorso() != AlPercorso::IlFileAperto) return false;
    return soloLettura() != scriverebbe();
}

void Connection::riapriSeScrivibile() {
    // The engine keeps a file it found read-only so for as long as the
    // connection lasts: once the file may be written again, a write opens it
    // anew, with the rows of the work tables, so that a step repeated then
    // goes through without a restart.
    if (!soloLettura() || sqlite3_get_autocommit(handle_) == 0 || !scriverebbe()) return;
    // The new handle takes this one's place only once it holds the rows:
    // a refused opening or putting back (the file busy) leaves the
    // connection as it was, rows and all, for the write repeated.
    Connection nuova;
    nuova.tabelleDiLavoro(tabelleDiLavoro_);
    try {
        nuova.open(path_);
        nuova.prendiTabelleDiLavoro(*this);
    } catch (const DbError& e) {
        // Opened for the write under way: refused, it is that write which failed.
        throw e.come(Operazione::Scrittura);
    }
    scambia(nuova);
}

}  // namespace db
