/*
 * Registers a file system that wraps the engine's own: each file the engine opens gets a
 * FileConIndice at the start of its memory block, with the engine's real file placed kPostoReale
 * bytes after it. apri builds the wrapper, opens the real file in its slot and installs metodi.
 * Every I/O call is forwarded to the real file except the shared-memory ones, which keep the log
 * index's pages in the wrapper's vector and treat their locks as always granted. chiudi tears the
 * wrapper down before it closes the real file.
 */
#include "platform/db/wal_index_in_memory.h"

#include <sqlite3.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "platform/db/engine_file_system.h"

namespace db {

namespace {

// A file of the engine with the pages of the index beside it.
struct FileConIndice {
    // Must stay the first member, so the pointer the engine hands back is also a pointer to the
    // wrapper, as conIndice assumes.
    sqlite3_file base;
    sqlite3_file* reale;
    // One buffer per index page, each of the size the engine asked for; they are freed when the
    // wrapper is destroyed or the index is unmapped.
    std::vector<std::unique_ptr<char[]>> pagine;
};

// The engine's own file lies after ours, in the memory the engine gives.
constexpr std::size_t kPostoReale =
    (sizeof(FileConIndice) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

FileConIndice& conIndice(sqlite3_file* f) { return *reinterpret_cast<FileConIndice*>(f); }
sqlite3_file* reale(sqlite3_file* f) { return conIndice(f).reale; }
const sqlite3_io_methods& suoi(sqlite3_file* f) { return *reale(f)->pMethods; }

// The real file's pointer is read before the destructor runs; the real file sits in the same
// block, after the wrapper, and is closed last.
int chiudi(sqlite3_file* f) {
    sqlite3_file* r = reale(f);
    conIndice(f).~FileConIndice();
    return r->pMethods->xClose(r);
}

// A page of the index: made (zeroed) on demand when the engine asks to
// extend it, else none until it exists.
int paginaIndice(sqlite3_file* f, int pagina, int dimensione, int estendi, void volatile** indirizzo) {
    auto& pagine = conIndice(f).pagine;
    const auto n = static_cast<std::size_t>(pagina);
    // For example, asking for page 2 with no pages and estendi set creates pages 0, 1 and 2, all
    // zeroed by make_unique, and returns page 2.
    if (n >= pagine.size()) {
        if (!estendi) {
            *indirizzo = nullptr;
            return SQLITE_OK;
        }
        while (pagine.size() <= n) pagine.push_back(std::make_unique<char[]>(static_cast<std::size_t>(dimensione)));
    }
    *indirizzo = pagine[n].get();
    return SQLITE_OK;
}

// Version 3, because the table fills in the shared-memory and fetch members.
const sqlite3_io_methods metodi = {
    3,
    chiudi,
    [](sqlite3_file* f, void* dati, int n, sqlite3_int64 da) { return suoi(f).xRead(reale(f), dati, n, da); },
    [](sqlite3_file* f, const void* dati, int n, sqlite3_int64 da) { return suoi(f).xWrite(reale(f), dati, n, da); },
    [](sqlite3_file* f, sqlite3_int64 dimensione) { return suoi(f).xTruncate(reale(f), dimensione); },
    [](sqlite3_file* f, int modo) { return suoi(f).xSync(reale(f), modo); },
    [](sqlite3_file* f, sqlite3_int64* dimensione) { return suoi(f).xFileSize(reale(f), dimensione); },
    [](sqlite3_file* f, int livello) { return suoi(f).xLock(reale(f), livello); },
    [](sqlite3_file* f, int livello) { return suoi(f).xUnlock(reale(f), livello); },
    [](sqlite3_file* f, int* riservato) { return suoi(f).xCheckReservedLock(reale(f), riservato); },
    [](sqlite3_file* f, int operazione, void* dato) { return suoi(f).xFileControl(reale(f), operazione, dato); },
    [](sqlite3_file* f) { return suoi(f).xSectorSize(reale(f)); },
    [](sqlite3_file* f) { return suoi(f).xDeviceCharacteristics(reale(f)); },
    paginaIndice,
    // The index is this connection's alone: its locks have nobody to wait for.
    [](sqlite3_file*, int, int, int) { return SQLITE_OK; },
    [](sqlite3_file*) { std::atomic_thread_fence(std::memory_order_seq_cst); },
    [](sqlite3_file* f, int) {
        // Pages are dropped whatever the delete flag says, so the next mapping starts from empty
        // pages.
        conIndice(f).pagine.clear();
        return SQLITE_OK;
    },
    [](sqlite3_file* f, sqlite3_int64 da, int n, void** indirizzo) {
        // A real file below version 3 has no xFetch; a null address makes the engine read through
        // xRead instead.
        if (suoi(f).iVersion < 3) {
            *indirizzo = nullptr;
            return SQLITE_OK;
        }
        return suoi(f).xFetch(reale(f), da, n, indirizzo);
    },
    [](sqlite3_file* f, sqlite3_int64 da, void* indirizzo) {
        return suoi(f).iVersion < 3 ? SQLITE_OK : suoi(f).xUnfetch(reale(f), da, indirizzo);
    },
};

int apri(sqlite3_vfs* vfs, const char* nome, sqlite3_file* f, int modo, int* modoOttenuto) {
    sqlite3_vfs* motore = motoreDi(vfs);
    auto* file = new (f) FileConIndice{};
    file->reale = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + kPostoReale);
    const int esito = motore->xOpen(motore, nome, file->reale, modo, modoOttenuto);
    // If the real open failed without installing methods, the wrapper is destroyed and the outer
    // pMethods is nulled, so the engine never calls xClose on it.
    if (file->reale->pMethods == nullptr) {
        file->~FileConIndice();
        f->pMethods = nullptr;
        return esito;
    }
    f->pMethods = &metodi;
    return esito;
}

sqlite3_vfs registra() {
    sqlite3_vfs vfs = fileSystemDelMotore("korvane-indice-in-memoria");
    // The engine allocates szOsFile bytes per file; the extra bytes hold the wrapper ahead of the
    // real file.
    vfs.szOsFile += static_cast<int>(kPostoReale);
    vfs.xOpen = apri;
    return vfs;
}

}  // namespace

const char* fileSystemIndiceInMemoria() {
    // Static initialisation registers the file system exactly once, and not as the default,
    // however many callers ask for it.
    static sqlite3_vfs vfs = registra();
    static const bool registrato = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    (void)registrato;
    return vfs.zName;
}

}  // namespace db
