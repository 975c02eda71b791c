/*
 * Builds a file system for the engine that passes every call to the engine's default one, kept in
 * pAppData. Each call is a lambda without captures, so it converts to a plain function pointer and
 * reaches the default through motoreDi. The struct is returned by value: the caller overrides the
 * calls it needs, keeps the struct alive and registers it.
 */
#include "platform/db/engine_file_system.h"

namespace db {

sqlite3_vfs fileSystemDelMotore(const char* nome) {
    sqlite3_vfs* motore = sqlite3_vfs_find(nullptr);
    sqlite3_vfs vfs{};
    // Version 2 covers the calls set here, up to xCurrentTimeInt64, so the engine reads no field
    // past them.
    vfs.iVersion = 2;
    // The forwarded xOpen fills the default's own file structure; a caller that opens its own kind
    // of file sets its own size.
    vfs.szOsFile = motore->szOsFile;
    vfs.mxPathname = motore->mxPathname;
    vfs.zName = nome;
    vfs.pAppData = motore;
    vfs.xOpen = [](sqlite3_vfs* v, const char* file, sqlite3_file* f, int modo, int* ottenuto) {
        return motoreDi(v)->xOpen(motoreDi(v), file, f, modo, ottenuto);
    };
    vfs.xDelete = [](sqlite3_vfs* v, const char* file, int sync) {
        return motoreDi(v)->xDelete(motoreDi(v), file, sync);
    };
    vfs.xAccess = [](sqlite3_vfs* v, const char* file, int domanda, int* esito) {
        return motoreDi(v)->xAccess(motoreDi(v), file, domanda, esito);
    };
    vfs.xFullPathname = [](sqlite3_vfs* v, const char* file, int n, char* completo) {
        return motoreDi(v)->xFullPathname(motoreDi(v), file, n, completo);
    };
    vfs.xDlOpen = [](sqlite3_vfs* v, const char* file) { return motoreDi(v)->xDlOpen(motoreDi(v), file); };
    vfs.xDlError = [](sqlite3_vfs* v, int n, char* testo) { motoreDi(v)->xDlError(motoreDi(v), n, testo); };
    vfs.xDlSym = [](sqlite3_vfs* v, void* libreria, const char* simbolo) {
        return motoreDi(v)->xDlSym(motoreDi(v), libreria, simbolo);
    };
    vfs.xDlClose = [](sqlite3_vfs* v, void* libreria) { motoreDi(v)->xDlClose(motoreDi(v), libreria); };
    vfs.xRandomness = [](sqlite3_vfs* v, int n, char* dati) { return motoreDi(v)->xRandomness(motoreDi(v), n, dati); };
    vfs.xSleep = [](sqlite3_vfs* v, int microsecondi) { return motoreDi(v)->xSleep(motoreDi(v), microsecondi); };
    vfs.xCurrentTime = [](sqlite3_vfs* v, double* ora) { return motoreDi(v)->xCurrentTime(motoreDi(v), ora); };
    vfs.xGetLastError = [](sqlite3_vfs* v, int n, char* testo) {
        return motoreDi(v)->xGetLastError(motoreDi(v), n, testo);
    };
    vfs.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* ora) {
        return motoreDi(v)->xCurrentTimeInt64(motoreDi(v), ora);
    };
    return vfs;
}

}  // namespace db
