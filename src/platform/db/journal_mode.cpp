// The journal mode: every commit is on disk when it returns, and between
// statements no committed change lies in a write-ahead log beside the file.
// A file that an earlier release left in log mode goes back to the rollback
// journal; while another program holds it open in log mode, each commit is
// folded from the log into the file and the log emptied, until a commit
// finds the file alone and puts it back.
#include <sqlite3.h>

#include "platform/db/connection.h"
#include "platform/db/engine.h"

namespace db {

namespace {

// Called by the engine after each commit in write-ahead-log mode.
int notaCommitNelRegistro(void* registroDaSvuotare, sqlite3*, const char*, int) {
    *static_cast<bool*>(registroDaSvuotare) = true;
    return SQLITE_OK;
}

}  // namespace

void Connection::seguiCommitNelRegistro() { sqlite3_wal_hook(handle_, notaCommitNelRegistro, &registroDaSvuotare_); }

void Connection::impostaGiornale(Operazione operazione) {
    // A commit returns once it is on disk, whatever the journal mode. The
    // setting reads the file's schema, under the lock of another program
    // that holds the file.
    if (sqlite3_exec(handle_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw erroreMotore(handle_, operazione, path_);
}

void Connection::usaGiornaleDiRollback() {
    // Never a wait for another program's lock: a later commit does what
    // this one could not.
    attesaSeOccupato(handle_, false);
    const struct AttesaRipristinata {
        sqlite3* handle;
        ~AttesaRipristinata() { attesaSeOccupato(handle, true); }
    } ripristinata{handle_};
    try {
        // The program changes nothing in a file put in place of the one it
        // had open.
        if (query("PRAGMA main.journal_mode")["journal_mode"].toText() != "wal" || soloLettura() || fileSostituito() ||
            percorsoSostituito())
            return;
    } catch (const DbError&) {
        // Busy: a commit in log mode tries again.
        return;
    }
    lasciaModoRegistro();
}

bool Connection::lasciaModoRegistro() {
    try {
        // The engine needs the file to itself: another connection in log
        // mode holds it open, and the change is refused at once.
        if (query("PRAGMA main.journal_mode = DELETE")["journal_mode"].toText() != "delete") return false;
    } catch (const DbError&) {
        return false;
    }
    // Its log and the log's index are gone.
    registro_.clear();
    registroNotato_ = false;
    return true;
}

void Connection::svuotaRegistro() {
    registroDaSvuotare_ = false;
    if (lasciaModoRegistro()) return;
    // Through the connection's own handle of the file, waiting for the
    // readers of the log as for a lock.
    sqlite3_wal_checkpoint_v2(handle_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

}  // namespace db
