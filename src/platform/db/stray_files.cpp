#include "platform/db/stray_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/files/descriptor.h"

namespace db {

namespace {

// The first bytes of every journal header the engine writes, and the bytes
// of the header it zeroes to end a journal it keeps.
constexpr std::array<unsigned char, 8> kMagiaGiornale = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::size_t kIntestazioneAzzerata = 28;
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

// Bytes the file's length says are there: false when the system refused them.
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

// What the engine makes of the log's frames, as its recovery reads them:
// frames whose salts are the header's and whose checksums, each running on
// from the one before, hold, up to the first that does not. Changes once
// one of them commits.
FileAccantoOrfano frameDelRegistro(int fd, const unsigned char* intestazione, off_t dimensione) {
    const std::uint32_t pagina = grande(intestazione + 8);
    Somma somma{(grande(intestazione) & 1) != 0};
    somma.aggiungi(intestazione, kIntestazioneRegistro - 8);
    if (!somma.vale(intestazione + 24) || pagina < 512 || pagina > 65536 || (pagina & (pagina - 1)) != 0)
        return FileAccantoOrfano::Innocuo;
    // A format the engine does not read: it would not open the database.
    if (grande(intestazione + 4) != kVersioneRegistro) return FileAccantoOrfano::Illeggibile;
    std::vector<unsigned char> frame(kIntestazioneFrame + pagina);
    for (off_t da = kIntestazioneRegistro; da + static_cast<off_t>(frame.size()) <= dimensione;
         da += static_cast<off_t>(frame.size())) {
        if (!leggiTutto(fd, frame.data(), frame.size(), da)) return FileAccantoOrfano::Illeggibile;
        if (grande(frame.data()) == 0 || std::memcmp(frame.data() + 8, intestazione + 16, 8) != 0)
            return FileAccantoOrfano::Innocuo;
        somma.aggiungi(frame.data(), 8);
        somma.aggiungi(frame.data() + kIntestazioneFrame, pagina);
        if (!somma.vale(frame.data() + 16)) return FileAccantoOrfano::Innocuo;
        if (grande(frame.data() + 4) != 0) return FileAccantoOrfano::Modifiche;
    }
    return FileAccantoOrfano::Innocuo;
}

}  // namespace

// A journal whose first byte is not 0 the engine rolls back, which ends at
// once, and deletes, when the engine's header is not there. One whose first
// byte is 0 it leaves be until its first change, which writes over it and
// deletes it: its own, with a header it zeroed, holds nothing to keep.
FileAccantoOrfano giornaleOrfano(const std::string& giornale) {
    return comeLoPrende(giornale, [](int fd, off_t dimensione) {
        std::array<unsigned char, kIntestazioneAzzerata> inizio{};
        const auto letti = std::min<std::size_t>(inizio.size(), static_cast<std::size_t>(dimensione));
        if (!leggiTutto(fd, inizio.data(), letti, 0)) return FileAccantoOrfano::Illeggibile;
        if (inizio[0] == 0) {
            const bool azzerata =
                letti == inizio.size() && std::all_of(inizio.begin(), inizio.end(), [](auto b) { return b == 0; });
            return azzerata ? FileAccantoOrfano::Innocuo : FileAccantoOrfano::Estraneo;
        }
        return letti >= kMagiaGiornale.size() &&
                       std::equal(kMagiaGiornale.begin(), kMagiaGiornale.end(), inizio.begin())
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
        if (dimensione < static_cast<off_t>(intestazione.size())) return FileAccantoOrfano::Estraneo;
        if (!leggiTutto(fd, intestazione.data(), intestazione.size(), 0)) return FileAccantoOrfano::Illeggibile;
        if ((grande(intestazione.data()) & ~std::uint32_t{1}) != kMagiaRegistro) return FileAccantoOrfano::Estraneo;
        return frameDelRegistro(fd, intestazione.data(), dimensione);
    });
}

}  // namespace db
