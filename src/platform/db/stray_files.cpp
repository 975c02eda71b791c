#include "platform/db/stray_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/files/descriptor.h"

namespace db {

namespace {

// The first bytes of every journal header the engine writes.
constexpr std::array<unsigned char, 8> kMagiaGiornale = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
// The log's header: its magic number (the low bit says in which byte order
// its checksums read the words), the format, the page size, two salts that
// every frame repeats and the header's own checksum.
constexpr std::size_t kIntestazioneRegistro = 32;
constexpr std::size_t kIntestazioneFrame = 24;
constexpr std::uint32_t kMagiaRegistro = 0x377f0682;
constexpr std::uint32_t kVersioneRegistro = 3007000;

std::uint32_t grande(const unsigned char* b) {
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}
std::uint32_t piccolo(const unsigned char* b) {
    return (std::uint32_t{b[3]} << 24) | (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[1]} << 8) | b[0];
}

// The log's running checksum over `n` bytes (a multiple of 8), as the
// engine sums them.
struct Somma {
    bool grandeEndian;
    std::uint32_t s1 = 0, s2 = 0;
    void aggiungi(const unsigned char* byte, std::size_t n) {
        for (std::size_t i = 0; i + 8 <= n; i += 8) {
            s1 += (grandeEndian ? grande(byte + i) : piccolo(byte + i)) + s2;
            s2 += (grandeEndian ? grande(byte + i + 4) : piccolo(byte + i + 4)) + s1;
        }
    }
    bool vale(const unsigned char* attesa) const { return s1 == grande(attesa) && s2 == grande(attesa + 4); }
};

bool leggiTutto(int fd, unsigned char* dove, std::size_t quanti, off_t da) {
    for (std::size_t letti = 0; letti < quanti;) {
        const ssize_t n = ::pread(fd, dove + letti, quanti - letti, da + static_cast<off_t>(letti));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        letti += static_cast<std::size_t>(n);
    }
    return true;
}

// What the engine makes of a file at `file`: none when the system does not
// show it (nor does it to the engine) or it is empty; one it could not
// open the database with when it may not be read or is no regular file (a
// FIFO is never waited on); else what `leggi` finds in its bytes.
FileAccantoOrfano comeLoPrende(const std::string& file, FileAccantoOrfano (*leggi)(int fd, off_t dimensione)) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return FileAccantoOrfano::Innocuo;
    const files::Descrittore fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return FileAccantoOrfano::Illeggibile;
    return info.st_size == 0 ? FileAccantoOrfano::Innocuo : leggi(fd.get(), info.st_size);
}

// Whether the log holds a frame that commits, as the engine's recovery
// reads it: frames whose salts are the header's and whose checksums, each
// running on from the one before, hold, up to the first that does not.
bool registroConCommit(int fd, const unsigned char* intestazione, off_t dimensione) {
    const std::uint32_t pagina = grande(intestazione + 8);
    Somma somma{(grande(intestazione) & 1) != 0};
    somma.aggiungi(intestazione, kIntestazioneRegistro - 8);
    if (!somma.vale(intestazione + 24) || pagina < 512 || pagina > 65536 || (pagina & (pagina - 1)) != 0) return false;
    // A format the engine does not read: it would not open the database.
    if (grande(intestazione + 4) != kVersioneRegistro) return true;
    std::vector<unsigned char> frame(kIntestazioneFrame + pagina);
    for (off_t da = kIntestazioneRegistro; da + static_cast<off_t>(frame.size()) <= dimensione;
         da += static_cast<off_t>(frame.size())) {
        if (!leggiTutto(fd, frame.data(), frame.size(), da)) return false;
        if (grande(frame.data()) == 0 || std::memcmp(frame.data() + 8, intestazione + 16, 8) != 0) return false;
        somma.aggiungi(frame.data(), 8);
        somma.aggiungi(frame.data() + kIntestazioneFrame, pagina);
        if (!somma.vale(frame.data() + 16)) return false;
        if (grande(frame.data() + 4) != 0) return true;
    }
    return false;
}

}  // namespace

// A journal whose first byte is 0 the engine leaves be; one with any other
// it rolls back, which ends at once, and deletes, when the engine's header
// is not there.
FileAccantoOrfano giornaleOrfano(const std::string& giornale) {
    return comeLoPrende(giornale, [](int fd, off_t) {
        std::array<unsigned char, kMagiaGiornale.size()> inizio{};
        if (!leggiTutto(fd, inizio.data(), 1, 0) || inizio[0] == 0) return FileAccantoOrfano::Innocuo;
        return leggiTutto(fd, inizio.data(), inizio.size(), 0) && inizio == kMagiaGiornale
                   ? FileAccantoOrfano::Modifiche
                   : FileAccantoOrfano::Estraneo;
    });
}

// A log the engine opens, writes in the database the changes of the
// frames that commit, and deletes: one without the engine's header holds
// nothing of it.
FileAccantoOrfano registroOrfano(const std::string& registro) {
    return comeLoPrende(registro, [](int fd, off_t dimensione) {
        std::array<unsigned char, kIntestazioneRegistro> intestazione{};
        if (dimensione < static_cast<off_t>(intestazione.size()) ||
            !leggiTutto(fd, intestazione.data(), intestazione.size(), 0) ||
            (grande(intestazione.data()) & ~std::uint32_t{1}) != kMagiaRegistro)
            return FileAccantoOrfano::Estraneo;
        return registroConCommit(fd, intestazione.data(), dimensione) ? FileAccantoOrfano::Modifiche
                                                                      : FileAccantoOrfano::Innocuo;
    });
}

}  // namespace db
