#include "session/config.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/db/error_text.h"
#include "session/ini_text.h"
#include "session/session.h"

namespace session {

namespace fs = std::filesystem;

// The values of the session in use; until init.ini is read, the defaults.
struct ConfigurazioneSessione {
    Config valori{defaultDataFolder()};
};

Config& config() { return Session::current().parte<ConfigurazioneSessione>().valori; }

std::string defaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/korvane/";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/korvane/";
    return "./";
}

namespace {

// A line of init.ini and its value lose the spaces around them, not the
// other blanks a typed answer loses: a file names the folder and database
// it always named (a tab stays).
std::string senzaSpazi(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

}  // namespace

std::vector<RigaIni> righeIni(const std::string& content) {
    std::vector<RigaIni> righe;
    std::istringstream lines(content);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = senzaSpazi(line);
        righe.push_back({basic::upper(basic::parteSinistra(line, "=")), senzaSpazi(basic::parteDestra(line, "="))});
    }
    return righe;
}

Config parseIni(const std::string& content) {
    Config values{defaultDataFolder()};
    for (const auto& [key, value] : righeIni(content)) {
        if (key == "PATH") values.PATH = value.empty() ? defaultDataFolder() : value;
        else if (key == "DB") values.DB = value.empty() ? Config{}.DB : value;
        else if (key == "DEBUG") {
            // A value that is neither a Boolean word nor a number leaves
            // editing off instead of stopping the start.
            try {
                values.DEBUG = basic::toBoolean(value);
            } catch (const basic::TypeMismatchError&) {
                values.DEBUG = false;
            }
        }
    }
    return values;
}

namespace {

struct Lettura {
    bool presente = false;
    int errore = 0;  // the system's error number when it is there but cannot be read
    std::string bytes;
};

Lettura leggiBytes(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {errno != ENOENT && errno != ENOTDIR, errno, ""};
    Lettura letto{true, 0, ""};
    char blocco[4096];
    for (;;) {
        const ssize_t n = ::read(fd, blocco, sizeof blocco);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) letto.errore = errno;
        if (n <= 0) break;
        letto.bytes.append(blocco, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return letto;
}

const char* const kNonParte = "Il programma non può partire: il file di configurazione ";

std::string nonLeggibile(const fs::path& file, int errore) {
    const std::string causa = errore == EACCES || errore == EPERM ? "mancano i permessi"
                              : errore == EISDIR                  ? "al suo posto c'è una cartella"
                                                                  : "il sistema non lo consente";
    return std::string(kNonParte) + "non si può leggere (" + causa + ").\rFile: " + db::percorsoMostrato(file) +
           "\r\rRenderlo leggibile, poi riavviare il programma.";
}

std::string nonTesto(const fs::path& file, int riga) {
    return std::string(kNonParte) + "contiene alla riga " + std::to_string(riga) +
           " caratteri che non si possono leggere.\rFile: " + db::percorsoMostrato(file) +
           "\r\rSalvarlo come testo (UTF-8 o UTF-16), poi riavviare il programma.";
}

// The init.ini of a folder, from the root; none for a folder that cannot
// be reached, as the start folder removed since the program started.
std::optional<fs::path> fileIniIn(const std::string& folder) {
    std::error_code errore;
    fs::path file = fs::absolute(fs::path(folder) / "init.ini", errore);
    if (errore) return std::nullopt;
    return file;
}

}  // namespace

FileIni leggiFileIni(const std::vector<std::string>& folders) {
    config() = Config{defaultDataFolder()};
    // The file the messages name when there is none: that of the first
    // folder that can be reached.
    std::optional<fs::path> primo;
    bool primoNellaPrimaCartella = false;
    for (const std::string& folder : folders) {
        const std::optional<fs::path> file = fileIniIn(folder);
        if (!file) continue;
        if (!primo) {
            primo = file;
            primoNellaPrimaCartella = &folder == &folders.front();
        }
        const Lettura letto = leggiBytes(*file);
        if (!letto.presente) continue;
        if (letto.errore != 0) return {file->string(), nonLeggibile(*file, letto.errore)};
        const TestoIni testo = testoDelFileIni(letto.bytes);
        if (testo.rigaIlleggibile != 0) return {file->string(), nonTesto(*file, testo.rigaIlleggibile)};
        config() = parseIni(testo.testo);
        return {file->string(), ""};
    }
    if (!primo) return {"init.ini", ""};
    // Left empty in the start folder alone, where the user looks for it.
    if (primoNellaPrimaCartella) std::ofstream touch(*primo);
    return {primo->string(), ""};
}

std::string databaseFile() { return config().PATH + config().DB + ".sqlite"; }

}  // namespace session
