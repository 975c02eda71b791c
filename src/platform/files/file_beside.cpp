#include "platform/files/file_beside.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>

namespace files {

namespace {

namespace fs = std::filesystem;

const std::string_view kFine = ".tmp";

bool soloCifre(std::string_view testo) {
    return !testo.empty() && std::all_of(testo.begin(), testo.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A byte that continues a character of UTF-8.
bool continua(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The file's name, cut where a character ends so that the whole name fits
// `massimo`.
std::string nomeAccanto(const std::string& base, bool nascosto, std::size_t massimo) {
    const std::string coda =
        "." + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()) + std::string(kFine);
    const std::size_t davanti = nascosto ? 1 : 0;
    std::size_t posto = massimo > coda.size() + davanti ? massimo - coda.size() - davanti : 1;
    while (posto > 1 && posto < base.size() && continua(base[posto])) --posto;
    return (nascosto ? "." : "") + base.substr(0, posto) + coda;
}

// "<name>.<pid>-<n>.tmp": the name in front and the random number.
struct Parti {
    std::string_view davanti;
    std::uint32_t numero;
};

std::optional<Parti> parti(std::string_view resto) {
    if (resto.size() <= kFine.size() || !resto.ends_with(kFine)) return std::nullopt;
    resto.remove_suffix(kFine.size());
    const std::size_t trattino = resto.rfind('-');
    if (trattino == std::string_view::npos || !soloCifre(resto.substr(trattino + 1))) return std::nullopt;
    const std::size_t punto = resto.rfind('.', trattino);
    if (punto == std::string_view::npos || punto == 0 || !soloCifre(resto.substr(punto + 1, trattino - punto - 1)))
        return std::nullopt;
    std::uint32_t numero = 0;
    const std::string_view cifre = resto.substr(trattino + 1);
    if (std::from_chars(cifre.data(), cifre.data() + cifre.size(), numero).ec != std::errc()) return std::nullopt;
    return Parti{resto.substr(0, punto), numero};
}

// Where the name a descriptor stands for can be given to a file with no
// name, and whether the system's answer means the file system makes no
// such file.
const char* const kDescrittori = "/proc/self/fd";
bool senzaNomeNonPrevisto(int errore) { return errore == EOPNOTSUPP || errore == EISDIR || errore == EINVAL; }

}  // namespace

std::size_t nomeMassimo(const std::string& cartella) {
    // The system's usual bound when no folder on the way says.
    for (fs::path p = cartella.empty() ? fs::path(".") : fs::path(cartella);; p = p.parent_path()) {
        errno = 0;
        if (const long massimo = ::pathconf(p.c_str(), _PC_NAME_MAX); massimo > 0)
            return static_cast<std::size_t>(massimo);
        if (errno != ENOENT || p == p.parent_path() || p.parent_path().empty()) return NAME_MAX;
    }
}

FileAccanto creaAccanto(const std::string& file, bool nascosto, mode_t modo) {
    const fs::path percorso(file);
    const std::size_t massimo = nomeMassimo(percorso.parent_path().string());
    for (;;) {
        const std::string nome =
            (percorso.parent_path() / nomeAccanto(percorso.filename().string(), nascosto, massimo)).string();
        const int fd = ::open(nome.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, modo);
        if (fd >= 0) return {fd, 0, nome};
        if (errno != EEXIST) return {-1, errno, ""};
    }
}

FileAccanto creaPerIlPosto(const std::string& file, bool nascosto, mode_t modo) {
    // Without the descriptors' names a file with no name may be given one
    // only by a program with more rights than the user's (before Linux
    // 6.10): a named file is the way then.
    if (::access(kDescrittori, X_OK) == 0) {
        const fs::path cartella = fs::path(file).parent_path();
        const int fd = ::open(cartella.empty() ? "." : cartella.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, modo);
        if (fd >= 0) return {fd, 0, ""};
        if (!senzaNomeNonPrevisto(errno)) return {-1, errno, ""};
    }
    return creaAccanto(file, nascosto, modo);
}

int daiNome(int fd, const std::string& nome) {
    if (::linkat(fd, "", AT_FDCWD, nome.c_str(), AT_EMPTY_PATH) == 0) return 0;
    // Refused to the user before Linux 6.10: the descriptor's name is the
    // way then.
    if (errno != ENOENT) return errno;
    const std::string descrittore = std::string(kDescrittori) + "/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, descrittore.c_str(), AT_FDCWD, nome.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

std::string daiNomeAccanto(int fd, const std::string& file, bool nascosto, int& errore) {
    const fs::path percorso(file);
    const std::size_t massimo = nomeMassimo(percorso.parent_path().string());
    for (;;) {
        std::string nome =
            (percorso.parent_path() / nomeAccanto(percorso.filename().string(), nascosto, massimo)).string();
        errore = daiNome(fd, nome);
        if (errore == 0) return nome;
        if (errore != EEXIST) return "";
    }
}

bool eNomeAccanto(const std::string& nome, const std::string& base, const std::string& cartella, bool nascosto) {
    if (nascosto && !nome.starts_with('.')) return false;
    const std::optional<Parti> nomeParti = parti(std::string_view(nome).substr(nascosto ? 1 : 0));
    if (!nomeParti) return false;
    const std::string_view davanti = nomeParti->davanti;
    if (davanti == base) return true;
    // The part of the name that fits the longest name the folder takes, cut
    // where a character ends (up to 3 bytes short of it).
    return std::string_view(base).starts_with(davanti) && !continua(base[davanti.size()]) &&
           nome.size() + 3 >= nomeMassimo(cartella);
}

std::string segnoDelNome(std::string_view nome) {
    const std::optional<Parti> nomeParti = parti(nome);
    if (!nomeParti) return "";
    char segno[17];
    std::snprintf(segno, sizeof segno, "Korvane:%08x", static_cast<unsigned>(nomeParti->numero));
    return segno;
}

}  // namespace files
