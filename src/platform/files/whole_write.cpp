#include "platform/files/whole_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace files {

namespace {

// Every byte written at `da` onwards: 0, or the system's error number.
int scriviDa(int fd, std::string_view contenuto, off_t da) {
    for (std::size_t scritti = 0; scritti < contenuto.size();) {
        const ssize_t n =
            ::pwrite(fd, contenuto.data() + scritti, contenuto.size() - scritti, da + static_cast<off_t>(scritti));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        scritti += static_cast<std::size_t>(n);
    }
    return 0;
}

// The blocks for `contenuto` held for the file, whose `vecchi` bytes stay
// as they are. Where the file system cannot hold blocks past the end, the
// new bytes past the old end are written first; a failure takes them away.
int riserva(int fd, std::string_view contenuto, off_t vecchi) {
    const auto nuovi = static_cast<off_t>(contenuto.size());
    if (nuovi <= vecchi) return 0;
    int riservato = 0;
    while ((riservato = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, nuovi)) != 0 && errno == EINTR) {}
    if (riservato == 0) return 0;
    if (errno != EOPNOTSUPP && errno != ENOSYS) return errno;
    const int errore = scriviDa(fd, contenuto.substr(static_cast<std::size_t>(vecchi)), vecchi);
    if (errore != 0) (void)::ftruncate(fd, vecchi);
    return errore;
}

}  // namespace

int scriviTutto(int fd, std::string_view contenuto) {
    const int errore = scriviDa(fd, contenuto, 0);
    return errore != 0 || ::fsync(fd) == 0 ? errore : errno;
}

int scriviSulPosto(const char* file, std::string_view contenuto) {
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat info {};
    int errore = ::fstat(fd, &info) == 0 ? riserva(fd, contenuto, info.st_size) : errno;
    if (errore == 0) errore = scriviDa(fd, contenuto, 0);
    if (errore == 0 && ::ftruncate(fd, static_cast<off_t>(contenuto.size())) != 0) errore = errno;
    if (errore == 0 && ::fsync(fd) != 0) errore = errno;
    if (::close(fd) != 0 && errore == 0) errore = errno;
    return errore;
}

}  // namespace files
