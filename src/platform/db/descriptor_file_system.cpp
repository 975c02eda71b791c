#include "platform/db/descriptor_file_system.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/db/engine_file_system.h"
#include "platform/files/copy_beside.h"

namespace db {

namespace {

const std::string_view kPrefisso = "korvane-descrittore-";

// The bytes of the engine's header that a copy's mark stands in for.
constexpr std::string_view kIntestazione{"SQLite format 3\0", 16};

struct FileDescrittore {
    sqlite3_file base;
    int fd;
    // Empty, or the mark the file bears in place of kIntestazione.
    char segno[kIntestazione.size()];
    bool segnato;
};

FileDescrittore* fileDi(sqlite3_file* f) { return reinterpret_cast<FileDescrittore*>(f); }
int fdDi(sqlite3_file* f) { return fileDi(f)->fd; }

// The stretch of [da, da + n) that falls within the header's first bytes.
std::size_t nellIntestazione(int n, sqlite3_int64 da) {
    if (da >= static_cast<sqlite3_int64>(kIntestazione.size())) return 0;
    return std::min(static_cast<std::size_t>(n), kIntestazione.size() - static_cast<std::size_t>(da));
}

// A refusal of the system's, kept for the caller, as the engine's code.
int rifiutato(int codice) {
    erroreDelDescrittore() = errno;
    return errno == ENOSPC || errno == EDQUOT ? SQLITE_FULL : codice;
}

int leggiDalFile(sqlite3_file* f, void* dati, int n, sqlite3_int64 da) {
    auto* byte = static_cast<char*>(dati);
    for (int letti = 0; letti < n;) {
        const ssize_t r = ::pread(fdDi(f), byte + letti, static_cast<std::size_t>(n - letti), da + letti);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return rifiutato(SQLITE_IOERR_READ);
        if (r == 0) {
            // Past the end the engine reads zeros.
            std::memset(byte + letti, 0, static_cast<std::size_t>(n - letti));
            return SQLITE_IOERR_SHORT_READ;
        }
        letti += static_cast<int>(r);
    }
    return SQLITE_OK;
}

int scriviNelFile(sqlite3_file* f, const void* dati, int n, sqlite3_int64 da) {
    const auto* byte = static_cast<const char*>(dati);
    for (int scritti = 0; scritti < n;) {
        const ssize_t w = ::pwrite(fdDi(f), byte + scritti, static_cast<std::size_t>(n - scritti), da + scritti);
        if (w < 0 && errno == EINTR) continue;
        if (w < 0) return rifiutato(SQLITE_IOERR_WRITE);
        scritti += static_cast<int>(w);
    }
    return SQLITE_OK;
}

// The engine reads its header where the file bears the mark.
int leggi(sqlite3_file* f, void* dati, int n, sqlite3_int64 da) {
    const int esito = leggiDalFile(f, dati, n, da);
    const FileDescrittore* file = fileDi(f);
    if (const std::size_t tratto = nellIntestazione(n, da); file->segnato && tratto > 0) {
        char* letto = static_cast<char*>(dati);
        if (std::memcmp(letto, file->segno + da, tratto) == 0) std::memcpy(letto, kIntestazione.data() + da, tratto);
    }
    return esito;
}

// The mark in place of the header's first bytes.
int scrivi(sqlite3_file* f, const void* dati, int n, sqlite3_int64 da) {
    const FileDescrittore* file = fileDi(f);
    const std::size_t tratto = nellIntestazione(n, da);
    if (!file->segnato || tratto == 0) return scriviNelFile(f, dati, n, da);
    const auto* byte = static_cast<const char*>(dati);
    std::vector<char> segnati(byte, byte + n);
    std::memcpy(segnati.data(), file->segno + da, tratto);
    return scriviNelFile(f, segnati.data(), n, da);
}

// A file that holds only its mark holds no database yet.
int dimensione(sqlite3_file* f, sqlite3_int64* dimensione) {
    struct stat info {};
    if (::fstat(fdDi(f), &info) != 0) return rifiutato(SQLITE_IOERR_FSTAT);
    *dimensione = fileDi(f)->segnato && info.st_size == static_cast<off_t>(kIntestazione.size()) ? 0 : info.st_size;
    return SQLITE_OK;
}

const sqlite3_io_methods metodi = {
    1,
    // The descriptor is the caller's, and stays open.
    [](sqlite3_file*) { return SQLITE_OK; },
    leggi,
    scrivi,
    [](sqlite3_file* f, sqlite3_int64 dimensione) {
        return ::ftruncate(fdDi(f), dimensione) == 0 ? SQLITE_OK : rifiutato(SQLITE_IOERR_TRUNCATE);
    },
    [](sqlite3_file* f, int) { return ::fsync(fdDi(f)) == 0 ? SQLITE_OK : rifiutato(SQLITE_IOERR_FSYNC); },
    dimensione,
    // The caller holds the file for itself: there is nobody to lock out.
    [](sqlite3_file*, int) { return SQLITE_OK; },
    [](sqlite3_file*, int) { return SQLITE_OK; },
    [](sqlite3_file*, int* riservato) {
        *riservato = 0;
        return SQLITE_OK;
    },
    [](sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; },
    [](sqlite3_file*) { return 4096; },
    [](sqlite3_file*) { return 0; },
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// Only the database itself: a journal or a log would be a file made beside
// the copy under a name of the engine's.
int apri(sqlite3_vfs*, const char* nome, sqlite3_file* f, int modo, int* modoOttenuto) {
    f->pMethods = nullptr;
    const std::string_view testo = nome ? nome : "";
    if ((modo & SQLITE_OPEN_MAIN_DB) == 0 || !testo.starts_with(kPrefisso)) return SQLITE_CANTOPEN;
    char* fine = nullptr;
    const long fd = std::strtol(nome + kPrefisso.size(), &fine, 10);
    FileDescrittore* file = fileDi(f);
    file->segnato = *fine == '/' && std::strlen(fine + 1) == kIntestazione.size();
    if ((*fine != '\0' && !file->segnato) || fd < 0) return SQLITE_CANTOPEN;
    file->fd = static_cast<int>(fd);
    if (file->segnato) std::memcpy(file->segno, fine + 1, kIntestazione.size());
    f->pMethods = &metodi;
    if (modoOttenuto) *modoOttenuto = modo;
    return SQLITE_OK;
}

sqlite3_vfs registra() {
    sqlite3_vfs vfs = fileSystemDelMotore("korvane-descrittore");
    vfs.szOsFile = sizeof(FileDescrittore);
    vfs.xOpen = apri;
    // No file beside it exists for the engine, and none is removed.
    vfs.xAccess = [](sqlite3_vfs*, const char*, int, int* esito) {
        *esito = 0;
        return SQLITE_OK;
    };
    vfs.xDelete = [](sqlite3_vfs*, const char*, int) { return SQLITE_OK; };
    vfs.xFullPathname = [](sqlite3_vfs*, const char* nome, int n, char* completo) {
        sqlite3_snprintf(n, completo, "%s", nome);
        return SQLITE_OK;
    };
    return vfs;
}

}  // namespace

const char* fileSystemDelDescrittore() {
    static sqlite3_vfs vfs = registra();
    static const bool registrato = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    (void)registrato;
    return vfs.zName;
}

std::string nomeDelDescrittore(int fd, const std::string& segno) {
    return std::string(kPrefisso) + std::to_string(fd) + (segno.empty() ? "" : "/" + segno);
}

int mettiIntestazione(int fd) { return files::togliSegno(fd, kIntestazione); }

int& erroreDelDescrittore() {
    thread_local int errore = 0;
    return errore;
}

}  // namespace db
