// The program's open connections, and the files of their databases that
// nothing may write over meanwhile.
#include "platform/db/open_databases.h"

#include <filesystem>
#include <mutex>
#include <set>

#include "platform/db/connection.h"

namespace db {

namespace {

// Guards `aperte`: every function below takes it before reading or changing the set.
std::mutex apertiMutex;
std::set<Connection*> aperte;

// The files the engine keeps for a database, after its path.
const char* const kFileDelMotore[] = {"", "-wal", "-shm", "-journal"};

}  // namespace

// Connections are kept by address in a set: registering one twice leaves a single entry, and
// removing one that is not there does nothing.
void registraAperta(Connection& connessione) {
    const std::lock_guard lock(apertiMutex);
    aperte.insert(&connessione);
}

void togliAperta(Connection& connessione) {
    const std::lock_guard lock(apertiMutex);
    aperte.erase(&connessione);
}

// Paths are compared as strings, so the same file named another way is not found; the list
// returned is a copy made under the lock.
std::vector<Connection*> aperteSu(const std::string& path) {
    std::vector<Connection*> su;
    const std::lock_guard lock(apertiMutex);
    for (Connection* connessione : aperte)
        if (connessione->path() == path) su.push_back(connessione);
    return su;
}

bool isFileOfOpenDatabase(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code errore;
    const fs::path scelto = fs::weakly_canonical(path, errore);
    const std::lock_guard lock(apertiMutex);
    for (const Connection* connessione : aperte)
        for (const std::string& nome : {connessione->path(), connessione->fileAperto()}) {
            if (nome.empty()) continue;
            for (const char* suffisso : kFileDelMotore) {
                const fs::path file = nome + suffisso;
                // fs::equivalent finds the same file under another name but is false when either
                // file is absent; the canonical comparison also matches an engine file not yet
                // made, unless canonicalising `path` failed.
                if (fs::equivalent(path, file, errore) ||
                    (!scelto.empty() && fs::weakly_canonical(file, errore) == scelto))
                    return true;
            }
        }
    return false;
}

}  // namespace db
