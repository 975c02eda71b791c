#include "session/config.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/db/error_text.h"
#include "platform/db/path_reach.h"
#include "session/ini_file.h"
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

const char* const kNonParte = "Il programma non può partire: il file di configurazione ";

std::string nonLeggibile(const fs::path& file, int errore) {
    const std::string causa = errore == EACCES || errore == EPERM ? "mancano i permessi" : "il sistema non lo consente";
    return std::string(kNonParte) + "non si può leggere (" + causa + ").\rFile: " + db::percorsoMostrato(file) +
           "\r\rRenderlo leggibile, poi riavviare il programma.";
}

// Where the program looks for it.
enum class Dove { CartellaDiAvvio, AltraCartella, Collegamento };

// A folder on the way to the file cannot be entered: whether a file is
// there at all is unknown, so the folder is named, with a remedy about it:
// the start folder left for one that can be entered, or the link at the
// name that leads into it.
std::string nonRaggiungibile(const fs::path& file, const std::string& chiusa, Dove dove) {
    const std::string rimedio =
        dove == Dove::CartellaDiAvvio ? "Rendere raggiungibile quella cartella, poi riavviare il programma, oppure "
                                        "avviarlo da una cartella in cui si può entrare."
        : dove == Dove::Collegamento
            ? "Rendere raggiungibile quella cartella, o rimuovere il collegamento, poi riavviare il programma."
            : "Rendere raggiungibile quella cartella, poi riavviare il programma.";
    return std::string(kNonParte) + "non si può raggiungere (mancano i permessi per entrare nella cartella " +
           db::percorsoMostrato(chiusa) + ").\rFile: " + db::percorsoMostrato(file) + "\r\r" + rimedio;
}

// The file cannot be read: a closed folder on the way is named, a file
// that is there is to be made readable.
std::string nonLetto(const fs::path& file, const BytesIni& letto, bool cartellaDiAvvio) {
    if (letto.errore == EACCES || letto.errore == EPERM)
        if (const std::string chiusa = db::primaCartellaChiusa(file); !chiusa.empty())
            return nonRaggiungibile(file, chiusa,
                                    letto.collegamento ? Dove::Collegamento
                                    : cartellaDiAvvio  ? Dove::CartellaDiAvvio
                                                       : Dove::AltraCartella);
    return nonLeggibile(file, letto.errore);
}

struct Nome {
    std::string cosa;
    std::string daRimuovere;
};

Nome nomeDi(Intralcio intralcio) {
    switch (intralcio) {
    case Intralcio::Cartella: return {"una cartella", "la cartella"};
    case Intralcio::Fifo: return {"una pipe con nome (FIFO)", "la pipe"};
    case Intralcio::Dispositivo: return {"un dispositivo", "il dispositivo"};
    case Intralcio::Socket: return {"un socket", "il socket"};
    case Intralcio::FileTroppoGrande:
        return {"un file troppo grande (oltre " + std::to_string(kLimiteFileIni / (1024 * 1024)) + " MiB)", "il file"};
    case Intralcio::CollegamentoSenzaFile:
    case Intralcio::Nessuno: break;
    }
    return {"un collegamento che non porta a nessun file", "il collegamento"};
}

// Named as what it is, with a remedy about that thing: a link is removed,
// never what it leads to (a device of the system).
std::string nonUnFile(const fs::path& file, const BytesIni& letto) {
    const Nome nome = nomeDi(letto.intralcio);
    const bool tramiteCollegamento = letto.collegamento && letto.intralcio != Intralcio::CollegamentoSenzaFile;
    return std::string("Il programma non può partire: al posto del file di configurazione c'è ") +
           (tramiteCollegamento ? "un collegamento a " : "") + nome.cosa + ".\rFile: " + db::percorsoMostrato(file) +
           "\r\rRimuovere o rinominare " + (letto.collegamento ? "il collegamento" : nome.daRimuovere) +
           ", oppure mettere al suo posto un file di testo, poi riavviare il programma.";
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
        const BytesIni letto = leggiBytesIni(*file);
        if (!letto.presente) continue;
        if (letto.intralcio != Intralcio::Nessuno) return {file->string(), nonUnFile(*file, letto)};
        if (letto.errore != 0) return {file->string(), nonLetto(*file, letto, &folder == &folders.front())};
        const TestoIni testo = testoDelFileIni(letto.bytes);
        if (testo.rigaIlleggibile != 0) return {file->string(), nonTesto(*file, testo.rigaIlleggibile)};
        config() = parseIni(testo.testo);
        return {file->string(), ""};
    }
    if (!primo) return {"init.ini", ""};
    // Left empty in the start folder alone, where the user looks for it.
    if (primoNellaPrimaCartella) creaFileIniVuoto(*primo);
    return {primo->string(), ""};
}

std::string databaseFile() { return config().PATH + config().DB + ".sqlite"; }

}  // namespace session
