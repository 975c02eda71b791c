#include "platform/files/copy_beside.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/files/descriptor.h"
#include "platform/files/whole_write.h"

namespace files {

namespace {

namespace fs = std::filesystem;

bool stessoFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The mark a copy bears beside its bytes, where the file system keeps
// attributes of the user's: it stays from before the first byte until the
// copy is in place, while the bytes bear the mark only until they are on
// disk. Elsewhere the bytes' mark is all.
const char* const kAttributo = "user.korvane.copia";

void segnaAccanto(int fd, const std::string& segno) {
    (void)::fsetxattr(fd, kAttributo, segno.data(), segno.size(), 0);
}

bool portaIlSegno(int fd, const std::string& segno) {
    std::string letto(segno.size(), '\0');
    if (::pread(fd, letto.data(), letto.size(), 0) == static_cast<ssize_t>(letto.size()) && letto == segno) return true;
    return ::fgetxattr(fd, kAttributo, letto.data(), letto.size()) == static_cast<ssize_t>(letto.size()) &&
           letto == segno;
}

// Whether the file open at `fd`, under the copy's name `nome`, is surely
// what a program left there: the user's own regular file, either of one
// name that is empty (a program ended before it wrote the mark: nothing is
// lost with it) or bears the mark of that name, in its bytes or beside
// them, or another name of `file` itself.
bool lasciataDalProgramma(int fd, const std::string& nome, const std::string& file) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) return false;
    if (info.st_nlink != 1) {
        // Another name of the file itself: taking this one away loses nothing.
        struct stat posto {};
        return ::lstat(file.c_str(), &posto) == 0 && S_ISREG(posto.st_mode) && stessoFile(info, posto);
    }
    const std::string segno = segnoDelNome(nome);
    if (segno.empty()) return false;
    return info.st_size == 0 || portaIlSegno(fd, segno);
}

}  // namespace

FileAccanto creaCopia(const std::string& file, bool nascosto, mode_t modo) {
    for (;;) {
        FileAccanto copia = creaPerIlPosto(file, nascosto, modo);
        if (copia.fd < 0 || copia.nome.empty()) return copia;
        // A program looking for copies left behind may hold it for a moment,
        // and take it, empty, for one a program left. A file system without
        // these locks lets no program remove the copy either.
        while (::flock(copia.fd, LOCK_EX) != 0 && errno == EINTR) {}
        struct stat info {};
        if (::fstat(copia.fd, &info) == 0 && info.st_nlink == 0) {
            ::close(copia.fd);
            continue;
        }
        segnaAccanto(copia.fd, segnoDellaCopia(copia));
        return copia;
    }
}

void messaAlPosto(int fd) { (void)::fremovexattr(fd, kAttributo); }

std::string segnoDellaCopia(const FileAccanto& copia) {
    return copia.nome.empty() ? "" : segnoDelNome(fs::path(copia.nome).filename().string());
}

int scriviCopia(int fd, std::string_view segno, std::string_view contenuto) {
    // A copy shorter than the mark has no room for it (no PDF is so short).
    if (segno.empty() || contenuto.size() < segno.size()) return scriviTutto(fd, contenuto);
    int errore = scriviDa(fd, segno, 0);
    if (errore == 0) errore = scriviDa(fd, contenuto.substr(segno.size()), static_cast<off_t>(segno.size()));
    return errore == 0 ? togliSegno(fd, contenuto.substr(0, segno.size())) : errore;
}

int togliSegno(int fd, std::string_view inizio) {
    if (::fsync(fd) != 0) return errno;
    if (const int errore = scriviDa(fd, inizio, 0); errore != 0) return errore;
    return ::fdatasync(fd) == 0 ? 0 : errno;
}

// The lock is taken before the name is removed, so a copy being written
// stays.
void rimuoviCopieLasciate(const std::string& file, bool nascosto,
                          const std::function<bool(const std::string&)>& daNonAprire) {
    const fs::path percorso(file);
    const std::string base = percorso.filename().string();
    const fs::path cartella = percorso.parent_path().empty() ? fs::path(".") : percorso.parent_path();
    std::error_code errore;
    fs::directory_iterator voce(cartella, errore);
    for (; !errore && voce != fs::directory_iterator(); voce.increment(errore)) {
        const fs::path copia = voce->path();
        const std::string nome = copia.filename().string();
        if (!eNomeAccanto(nome, base, cartella.string(), nascosto) || daNonAprire(copia.string())) continue;
        // Open for writing too: a network's file system takes a lock only
        // on such a handle. A left copy is the user's to write.
        const Descrittore fd(::open(copia.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 ||
            !lasciataDalProgramma(fd.get(), nome, percorso.string()))
            continue;
        // Still the file that was locked, not one put under the name since.
        struct stat bloccata {
        }, nominata{};
        if (::fstat(fd.get(), &bloccata) == 0 && ::lstat(copia.c_str(), &nominata) == 0 &&
            stessoFile(bloccata, nominata))
            ::unlink(copia.c_str());
    }
}

}  // namespace files
