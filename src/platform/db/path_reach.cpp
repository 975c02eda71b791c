#include "platform/db/path_reach.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

namespace db {

namespace fs = std::filesystem;

namespace {

// As many links as the system follows in one path before it gives up.
constexpr int kCollegamentiMassimi = 40;

}  // namespace

std::string primaCartellaChiusa(const std::string& percorso) {
    std::error_code errore;
    const fs::path assoluto = fs::absolute(percorso, errore);
    if (errore) return "";
    // The names still to follow, the next one last; a link puts the names of
    // its target in its place.
    std::vector<fs::path> restanti(assoluto.begin(), assoluto.end());
    std::reverse(restanti.begin(), restanti.end());
    // Reached so far, with no link in it.
    fs::path cartella = assoluto.root_path();
    int collegamenti = 0;
    while (!restanti.empty()) {
        const fs::path nome = restanti.back();
        restanti.pop_back();
        if (nome.empty() || nome == "." || nome == nome.root_path()) continue;
        if (nome == "..") {
            cartella = cartella.parent_path();
            continue;
        }
        const fs::path prossimo = cartella / nome;
        struct stat info {};
        if (::lstat(prossimo.c_str(), &info) != 0) return errno == EACCES || errno == EPERM ? cartella.string() : "";
        if (!S_ISLNK(info.st_mode)) {
            cartella = prossimo;
            continue;
        }
        if (++collegamenti > kCollegamentiMassimi) return "";
        const fs::path destinazione = fs::read_symlink(prossimo, errore);
        if (errore) return "";
        if (destinazione.is_absolute()) cartella = destinazione.root_path();
        const std::vector<fs::path> nomi(destinazione.begin(), destinazione.end());
        restanti.insert(restanti.end(), nomi.rbegin(), nomi.rend());
    }
    return "";
}

bool collegamentoSenzaFile(const std::string& percorso) {
    struct stat info {};
    if (::lstat(percorso.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return false;
    if (::stat(percorso.c_str(), &info) == 0) return false;
    return errno == ENOENT || errno == ENOTDIR || errno == ELOOP;
}

}  // namespace db
