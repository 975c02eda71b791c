#include "platform/files/whole_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "platform/files/file_holes.h"

namespace files {

namespace {

// The smallest block a file system gives a file: a hole is whole sectors.
constexpr std::size_t kSettore = 512;

// Whether every byte is 0.
bool nulli(const char* byte, std::size_t quanti) {
    return std::all_of(byte, byte + quanti, [](char c) { return c == 0; });
}

// The holes among the file's first `fino` bytes given their blocks: each
// stretch of sectors that reads as zeros is written again with its zeros,
// which changes no byte. Not every file system tells where its holes are
// (SEEK_HOLE finds none on ext2), so every sector of zeros is taken for
// one. A buffer at a time: memory does not grow with the file.
int riempiBuchi(int fd, off_t fino) {
    std::array<char, std::size_t{64} * 1024> letti;
    for (off_t da = 0; da < fino;) {
        const auto chiesti = static_cast<std::size_t>(std::min<off_t>(letti.size(), fino - da));
        ssize_t n = 0;
        while ((n = ::pread(fd, letti.data(), chiesti, da)) < 0 && errno == EINTR) {}
        if (n <= 0) return n < 0 ? errno : 0;  // 0: the file got shorter meanwhile
        const auto letto = static_cast<std::size_t>(n);
        std::size_t inizio = 0;  // of the stretch of zeros under way
        const auto riscrivi = [&](std::size_t fine) {
            const std::string_view zeri(letti.data() + inizio, fine - inizio);
            return zeri.empty() ? 0 : scriviDa(fd, zeri, da + static_cast<off_t>(inizio));
        };
        for (std::size_t settore = 0; settore < letto; settore += kSettore) {
            const std::size_t fine = std::min(settore + kSettore, letto);
            if (nulli(letti.data() + settore, fine - settore)) continue;
            if (const int errore = riscrivi(settore); errore != 0) return errore;
            inizio = fine;
        }
        if (const int errore = riscrivi(letto); errore != 0) return errore;
        da += n;
    }
    return 0;
}

// Every block of the new length held for the file before any of its
// `vecchi` bytes changes, whether the new length is longer or not: the old
// file may have holes. Where the file system cannot hold blocks ahead, the
// holes within both lengths get theirs and the new bytes past the old end
// are written first; a failure takes those away, so the file reads as it
// did. A file the user may only write cannot be read for its holes: one
// the system shows with holes where the new bytes go is left as it is.
// Esito::Scritto once every block is held.
SulPosto riserva(int fd, std::string_view contenuto, off_t vecchi, bool leggibile) {
    const auto nuovi = static_cast<off_t>(contenuto.size());
    if (nuovi == 0) return {};  // nothing to hold, and fallocate refuses a length of 0
    int riservato = 0;
    while ((riservato = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, nuovi)) != 0 && errno == EINTR) {}
    if (riservato == 0) return {};
    if (errno != EOPNOTSUPP && errno != ENOSYS) return {SulPosto::Esito::Intatto, errno};
    if (!leggibile && !senzaBuchi(fd, std::min(vecchi, nuovi))) return {SulPosto::Esito::Buchi};
    int errore = leggibile ? riempiBuchi(fd, std::min(vecchi, nuovi)) : 0;
    if (errore == 0 && nuovi > vecchi)
        errore = scriviDa(fd, contenuto.substr(static_cast<std::size_t>(vecchi)), vecchi);
    if (errore != 0) (void)::ftruncate(fd, vecchi);
    return errore == 0 ? SulPosto{} : SulPosto{SulPosto::Esito::Intatto, errore};
}

// Every byte of `contenuto` written at `fd` from the byte `da` on, the
// bytes written counted in `scritti` (when it fails too): 0, or the
// system's error number.
int scriviContando(int fd, std::string_view contenuto, off_t da, std::size_t& scritti) {
    for (scritti = 0; scritti < contenuto.size();) {
        const ssize_t n =
            ::pwrite(fd, contenuto.data() + scritti, contenuto.size() - scritti, da + static_cast<off_t>(scritti));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        scritti += static_cast<std::size_t>(n);
    }
    return 0;
}

// The file open at `fd` written over with `contenuto` once its blocks are
// held, then cut to the new length and synced.
SulPosto scriviSopra(int fd, std::string_view contenuto, bool leggibile) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return {SulPosto::Esito::Intatto, errno};
    if (const SulPosto tenuti = riserva(fd, contenuto, info.st_size, leggibile);
        tenuti.esito != SulPosto::Esito::Scritto)
        return tenuti;
    std::size_t scritti = 0;
    if (const int errore = scriviContando(fd, contenuto, 0, scritti); errore != 0) {
        if (scritti > 0) return {SulPosto::Esito::Cambiato, errore};
        // Nothing written over: the new bytes past the old end, where they
        // were written to have their blocks, go.
        (void)::ftruncate(fd, info.st_size);
        return {SulPosto::Esito::Intatto, errore};
    }
    if (::ftruncate(fd, static_cast<off_t>(contenuto.size())) != 0 || ::fsync(fd) != 0)
        return {SulPosto::Esito::Cambiato, errno};
    return {};
}

}  // namespace

int scriviDa(int fd, std::string_view contenuto, off_t da) {
    std::size_t scritti = 0;
    return scriviContando(fd, contenuto, da, scritti);
}

int scriviTutto(int fd, std::string_view contenuto) {
    const int errore = scriviDa(fd, contenuto, 0);
    return errore != 0 || ::fsync(fd) == 0 ? errore : errno;
}

SulPosto scriviSulPosto(const char* file, std::string_view contenuto) {
    // Read too where the user may: the holes are found by reading.
    bool leggibile = true;
    int fd = ::open(file, O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) {
        leggibile = false;
        fd = ::open(file, O_WRONLY | O_CLOEXEC);
    }
    if (fd < 0) return {SulPosto::Esito::Intatto, errno};
    SulPosto esito = scriviSopra(fd, contenuto, leggibile);
    if (::close(fd) != 0 && esito.esito == SulPosto::Esito::Scritto) esito = {SulPosto::Esito::Cambiato, errno};
    return esito;
}

}  // namespace files
