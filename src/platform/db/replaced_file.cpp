// A file replaced under the program: the path no longer names the file the
// connection opened (another file put in its place, the file renamed or
// deleted, the link at the path pointed to another file). Noticed before a
// statement changes the file, which is then refused on the path for the
// rest of the program; and the log that the engine keeps beside a file that
// moved is folded into that file and taken away from the path, where the
// engine would take it for the log of the file found there.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <set>

#include "platform/db/connection.h"
#include "platform/db/open_databases.h"

namespace db {

namespace {

// The paths that named another file, or none, for a connection of the
// program than the one it opened: the program was told to restart.
std::mutex sostituitiMutex;
std::set<std::string> sostituiti;

}  // namespace

std::optional<Connection::IdentitaFile> Connection::identitaDi(const std::string& path, bool seguiLink) {
    struct stat info {};
    if ((seguiLink ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return IdentitaFile{info.st_dev, info.st_ino};
}

void Connection::lasciaRegistriSostituiti(const std::string& path) {
    for (Connection* altra : aperteSu(path))
        if (altra->fileSostituito()) altra->lasciaRegistro();
}

void Connection::notaFileAperto() {
    // Named as the engine names it: a link at the path is resolved.
    const char* aperto = sqlite3_db_filename(handle_, "main");
    fileAperto_ = aperto ? aperto : "";
    if (!fileAperto_.empty()) identita_ = identitaDi(fileAperto_, true);
}

std::optional<bool> Connection::spostato() const {
    int moved = 0;
    if (sqlite3_file_control(handle_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK) return std::nullopt;
    return moved != 0;
}

bool Connection::fileSostituito() const { return handle_ && (spostato().value_or(false) || altroFileAlPercorso()); }

bool Connection::altroFileAlPercorso() const { return identita_ && identitaDi(path_, true) != identita_; }

bool Connection::percorsoSostituito() const {
    const std::lock_guard lock(sostituitiMutex);
    return sostituiti.contains(path_);
}

void Connection::verificaFile() {
    if (fileSostituito()) lasciaRegistro();
    if (percorsoSostituito())
        throw DbError(Operazione::Scrittura, SQLITE_READONLY_DBMOVED, causaErrore(SQLITE_READONLY_DBMOVED, "", path_),
                      path_);
}

void Connection::notaRegistro() {
    // In write-ahead-log mode the engine keeps the log open between
    // transactions, a rollback journal only during one.
    sqlite3_file* registro = nullptr;
    if (sqlite3_get_autocommit(handle_) == 0 ||
        sqlite3_file_control(handle_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &registro) != SQLITE_OK || !registro ||
        !registro->pMethods)
        return;
    registroNotato_ = true;
    // Named as the engine names them, after the file it opened (links resolved).
    for (const std::string& nome : {fileAperto_ + "-wal", fileAperto_ + "-shm"})
        if (const auto identita = identitaDi(nome, false)) registro_.push_back({nome, *identita});
    // Noted too late to tell whose they are.
    if (fileSostituito()) registro_.clear();
}

void Connection::lasciaRegistro() {
    {
        const std::lock_guard lock(sostituitiMutex);
        sostituiti.insert(path_);
    }
    // A file still under its own name (a link at the path points elsewhere
    // now) keeps its log, where the engine looks for it.
    if (registro_.empty() || !spostato().value_or(false)) return;
    // What the log holds goes into the file it belongs to, through the
    // connection's own handle of it, never the path: a file renamed
    // elsewhere keeps its last commits. The engine leaves the log beside
    // the path when a file has moved.
    sqlite3_wal_checkpoint_v2(handle_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Names that another program has given to the log of the file now at
    // the path (the old ones were removed) stay.
    for (const FileDelRegistro& file : registro_)
        if (identitaDi(file.nome, false) == file.identita) ::unlink(file.nome.c_str());
    registro_.clear();
}

}  // namespace db
