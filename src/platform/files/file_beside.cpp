#include "platform/files/file_beside.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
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

bool eNomeAccanto(const std::string& nome, const std::string& base, const std::string& cartella) {
    std::string_view resto(nome);
    if (resto.size() <= kFine.size() || !resto.ends_with(kFine)) return false;
    resto.remove_suffix(kFine.size());
    // "<name>.<pid>-<n>"
    const std::size_t trattino = resto.rfind('-');
    if (trattino == std::string_view::npos || !soloCifre(resto.substr(trattino + 1))) return false;
    const std::size_t punto = resto.rfind('.', trattino);
    if (punto == std::string_view::npos || punto == 0 || !soloCifre(resto.substr(punto + 1, trattino - punto - 1)))
        return false;
    const std::string_view davanti = resto.substr(0, punto);
    if (davanti == base) return true;
    // The part of the name that fits the longest name the folder takes, cut
    // where a character ends (up to 3 bytes short of it).
    return std::string_view(base).starts_with(davanti) && !continua(base[davanti.size()]) &&
           nome.size() + 3 >= nomeMassimo(cartella);
}

}  // namespace files
