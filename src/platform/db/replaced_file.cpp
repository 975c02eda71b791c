// A file replaced under the program: the path no longer names the file the
// connection opened (another file put in its place, the file renamed or
// deleted, the link at the path pointed to another file). Noticed before a
// statement changes the file, which is then refused on the path for the
// rest of the program; a path the program may not look at for a moment (a
// folder on the way closed) is no sign of it, and refuses a change only
// while it lasts. The log that the engine keeps beside a file that moved is
// folded into that file and taken away from the path, where the engine
// would take it for the log of the file found there.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// What the system shows at a path, a link followed: the identity of the
// regular file there, or none (nothing there, a link to nowhere or round in
// a loop, something that is no file); not `visto` when it refuses to look
// (a folder on the way cannot be entered), which tells nothing of the file.
struct Sguardo {
    bool visto = true;
    std::optional<std::pair<unsigned long long, unsigned long long>> file;
};

Sguardo guarda(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {errno == ENOENT || errno == ENOTDIR || errno == ELOOP, {}};
    if (!S_ISREG(info.st_mode)) return {};
    return {true, std::pair<unsigned long long, unsigned long long>{info.st_dev, info.st_ino}};
}

}  // namespace

std::optional<Connection::IdentitaFile> Connection::identitaDi(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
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
    if (!fileAperto_.empty()) identita_ = guarda(fileAperto_).file;
}

std::optional<bool> Connection::spostato() const {
    int moved = 0;
    if (sqlite3_file_control(handle_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK) return std::nullopt;
    return moved != 0;
}

bool Connection::fileSostituito() const { return alPercorso() == AlPercorso::AltroFile; }

Connection::AlPercorso Connection::alPercorso() const {
    if (!handle_ || fileAperto_.empty()) return AlPercorso::IlFileAperto;
    const Sguardo aperto = guarda(fileAperto_), alPercorso = guarda(path_);
    if (!aperto.visto || !alPercorso.visto) return AlPercorso::NonVisibile;
    if (!identita_) return spostato().value_or(false) ? AlPercorso::AltroFile : AlPercorso::IlFileAperto;
    return aperto.file == identita_ && alPercorso.file == identita_ ? AlPercorso::IlFileAperto : AlPercorso::AltroFile;
}

bool Connection::percorsoSostituito() const {
    const std::lock_guard lock(sostituitiMutex);
    return sostituiti.contains(path_);
}

void Connection::verificaFile() {
    const AlPercorso stato = alPercorso();
    if (stato == AlPercorso::AltroFile) lasciaRegistro();
    if (percorsoSostituito())
        throw DbError(Operazione::Scrittura, SQLITE_READONLY_DBMOVED, causaFileSostituito(), path_);
    // The engine could make no journal beside the file meanwhile; the
    // same write goes through once the folder may be entered again.
    if (stato == AlPercorso::NonVisibile)
        throw DbError(Operazione::Scrittura, SQLITE_CANTOPEN, causaErrore(SQLITE_CANTOPEN, "", path_), path_);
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
        if (const auto identita = identitaDi(nome)) registro_.push_back({nome, *identita});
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
        if (identitaDi(file.nome) == file.identita) ::unlink(file.nome.c_str());
    registro_.clear();
}

}  // namespace db
