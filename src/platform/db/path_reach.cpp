#include "platform/db/path_reach.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace db {

namespace fs = std::filesystem;

namespace {

// As many links as the system follows in one path before it gives up.
constexpr int kCollegamentiMassimi = 40;

}  // namespace

Ostacolo ostacoloSulPercorso(const std::string& percorso) {
    using Tipo = Ostacolo::Tipo;
    std::error_code errore;
    const fs::path assoluto = fs::absolute(percorso, errore);
    if (errore) return {};
    // The names still to follow, the next one last; a link puts the names of
    // its target in its place.
    std::vector<fs::path> restanti(assoluto.begin(), assoluto.end());
    std::reverse(restanti.begin(), restanti.end());
    // Reached so far, with no link in it.
    fs::path cartella = assoluto.root_path();
    int collegamenti = 0;
    // The outermost link being followed, and how many names come after its
    // target's: a name missing among those is the link's fault.
    std::optional<std::pair<fs::path, std::size_t>> collegamento;
    while (!restanti.empty()) {
        const fs::path nome = restanti.back();
        restanti.pop_back();
        if (collegamento && restanti.size() < collegamento->second) collegamento.reset();
        if (nome.empty() || nome == "." || nome == nome.root_path()) continue;
        struct stat info {};
        if (nome == "..") {
            // Going up is a look into the folder too.
            if (::lstat((cartella / nome).c_str(), &info) != 0 && (errno == EACCES || errno == EPERM))
                return {Tipo::CartellaChiusa, cartella.string()};
            cartella = cartella.parent_path();
            continue;
        }
        const fs::path prossimo = cartella / nome;
        if (::lstat(prossimo.c_str(), &info) != 0) {
            if (errno == EACCES || errno == EPERM) return {Tipo::CartellaChiusa, cartella.string()};
            if (errno == ENOENT && collegamento) return {Tipo::CollegamentoSenzaMeta, collegamento->first.string()};
            return {};
        }
        if (S_ISLNK(info.st_mode)) {
            if (++collegamenti > kCollegamentiMassimi) return {Tipo::Ciclo, ""};
            const fs::path destinazione = fs::read_symlink(prossimo, errore);
            if (errore) return {};
            if (!collegamento) collegamento.emplace(prossimo, restanti.size());
            if (destinazione.is_absolute()) cartella = destinazione.root_path();
            const std::vector<fs::path> nomi(destinazione.begin(), destinazione.end());
            restanti.insert(restanti.end(), nomi.rbegin(), nomi.rend());
            continue;
        }
        if (!S_ISDIR(info.st_mode) && !restanti.empty()) return {Tipo::NonCartella, prossimo.string()};
        cartella = prossimo;
    }
    return {};
}

std::string primaCartellaChiusa(const std::string& percorso) {
    const Ostacolo ostacolo = ostacoloSulPercorso(percorso);
    return ostacolo.tipo == Ostacolo::Tipo::CartellaChiusa ? ostacolo.dove : "";
}

bool collegamentoSenzaFile(const std::string& percorso) {
    struct stat info {};
    if (::lstat(percorso.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return false;
    if (::stat(percorso.c_str(), &info) == 0) return false;
    return errno == ENOENT || errno == ENOTDIR || errno == ELOOP;
}

std::string cosaAlPostoDiUnFile(const std::string& percorso) {
    struct stat info {};
    if (::stat(percorso.c_str(), &info) != 0)
        return collegamentoSenzaFile(percorso) ? "un collegamento che non porta a nessun file" : "";
    if (S_ISREG(info.st_mode)) return "";
    if (S_ISDIR(info.st_mode)) return "una cartella";
    if (S_ISFIFO(info.st_mode)) return "una pipe con nome (FIFO)";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "un dispositivo";
    if (S_ISSOCK(info.st_mode)) return "un socket";
    return "un file speciale";
}

}  // namespace db
