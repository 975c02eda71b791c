// A database copied as the engine reads it, through its online backup: page
// by page from the connection into a file the caller holds open.
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <system_error>

#include "platform/db/connection.h"
#include "platform/db/descriptor_file_system.h"
#include "platform/db/engine.h"
#include "platform/files/whole_write.h"

namespace db {

namespace {

[[noreturn]] void scritturaFallita(int errore) { throw std::system_error(errore, std::generic_category(), "write"); }

// Bytes 18 and 19 of the header are the file format for writing and for
// reading: 2 in write-ahead-log mode, 1 with the rollback journal. The
// copy has no log, so 1 is what the engine writes there when it leaves
// log mode.
void inModoGiornaleDiRollback(int fd) {
    unsigned char formato[2] = {};
    ssize_t n = 0;
    while ((n = ::pread(fd, formato, sizeof formato, 18)) < 0 && errno == EINTR) {}
    // A whole copy has a header: a short one is a fault of the disk.
    if (n != static_cast<ssize_t>(sizeof formato)) scritturaFallita(n < 0 ? errno : EIO);
    for (unsigned char& byte : formato)
        if (byte == 2) byte = 1;
    while ((n = ::pwrite(fd, formato, sizeof formato, 18)) < 0 && errno == EINTR) {}
    if (n != static_cast<ssize_t>(sizeof formato)) scritturaFallita(n < 0 ? errno : EIO);
}

}  // namespace

void Connection::copiaIn(int fd, const std::string& segno) {
    sqlite3* sorgente = pronto(false);
    // Marked before its first page is written: a copy left empty is told too.
    if (const int errore = files::scriviDa(fd, segno, 0); errore != 0) scritturaFallita(errore);
    sqlite3* copia = nullptr;
    const int aperta = sqlite3_open_v2(nomeDelDescrittore(fd, segno).c_str(), &copia,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, fileSystemDelDescrittore());
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> chiusa(copia, sqlite3_close);
    if (aperta != SQLITE_OK) throw DbError(Operazione::Scrittura, aperta, causaErrore(aperta, "", path_), path_);
    // No journal beside the copy, and no sync of the engine's: the copy is
    // synced once it is whole.
    sqlite3_exec(copia, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    erroreDelDescrittore() = 0;
    sqlite3_backup* backup = sqlite3_backup_init(copia, "main", sorgente, "main");
    int esito = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copia);
    // The backup's refusal is told on the copy's handle once it is finished.
    if (backup && sqlite3_backup_finish(backup) != SQLITE_OK && esito == SQLITE_DONE) esito = sqlite3_errcode(copia);
    if (esito != SQLITE_DONE) {
        if (const int errore = erroreDelDescrittore(); errore != 0) scritturaFallita(errore);
        throw DbError(Operazione::Lettura, esito, causaErrore(esito, sqlite3_errmsg(copia), path_), path_);
    }
    inModoGiornaleDiRollback(fd);
    // A marked copy keeps its mark until every page is on disk.
    const int errore = segno.empty() ? (::fsync(fd) == 0 ? 0 : errno) : mettiIntestazione(fd);
    if (errore != 0) scritturaFallita(errore);
}

StatoUnico::StatoUnico(Connection& connection) : connection_(connection) {
    // A transaction holds a state of the file from its first read on.
    connection_.query("BEGIN");
    connection_.query("SELECT 1 FROM sqlite_master LIMIT 1");
}

StatoUnico::~StatoUnico() {
    try {
        connection_.query("COMMIT");
    } catch (...) {
        // A read holds nothing to keep: the connection's close ends it too.
    }
}

}  // namespace db
