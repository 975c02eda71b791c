#include "session/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace session {

namespace {

Intralcio intralcioDi(mode_t tipo) {
    if (S_ISDIR(tipo)) return Intralcio::Cartella;
    if (S_ISFIFO(tipo)) return Intralcio::Fifo;
    if (S_ISSOCK(tipo)) return Intralcio::Socket;
    return Intralcio::Dispositivo;
}

bool eCollegamento(const std::filesystem::path& file) {
    struct stat info;
    return ::lstat(file.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

BytesIni nonUnFile(const std::filesystem::path& file, Intralcio intralcio) {
    return {true, intralcio, eCollegamento(file), 0, ""};
}

// Up to one byte past the bound: enough to tell a file too large.
BytesIni leggiEntroIlLimite(int fd) {
    BytesIni letto{true, Intralcio::Nessuno, false, 0, ""};
    char blocco[4096];
    while (letto.bytes.size() <= kLimiteFileIni) {
        const ssize_t n = ::read(fd, blocco, std::min(sizeof blocco, kLimiteFileIni + 1 - letto.bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) letto.errore = errno;
        if (n <= 0) break;
        letto.bytes.append(blocco, static_cast<std::size_t>(n));
    }
    return letto;
}

}  // namespace

BytesIni leggiBytesIni(const std::filesystem::path& file) {
    // Not blocking: a FIFO would wait in the open for a writer. Its kind,
    // told by the open descriptor, refuses it before any read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int errore = errno;
        if ((errore == ENOENT || errore == ENOTDIR || errore == ELOOP) && eCollegamento(file))
            return nonUnFile(file, Intralcio::CollegamentoSenzaFile);
        if (errore == ENOENT || errore == ENOTDIR) return {};
        // A socket cannot be opened at all.
        struct stat info;
        if (errore == ENXIO && ::stat(file.c_str(), &info) == 0) return nonUnFile(file, intralcioDi(info.st_mode));
        return {true, Intralcio::Nessuno, eCollegamento(file), errore, ""};
    }
    struct stat info;
    BytesIni letto;
    if (::fstat(fd, &info) != 0) letto = {true, Intralcio::Nessuno, false, errno, ""};
    else if (!S_ISREG(info.st_mode)) letto = nonUnFile(file, intralcioDi(info.st_mode));
    else letto = leggiEntroIlLimite(fd);
    ::close(fd);
    if (letto.bytes.size() > kLimiteFileIni) return nonUnFile(file, Intralcio::FileTroppoGrande);
    return letto;
}

void creaFileIniVuoto(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) ::close(fd);
}

}  // namespace session
