/*
 * Holds the session's configuration and fills it from init.ini. leggiFileIni tries the folders in
 * order, and the first init.ini it can open replaces the configuration. When none opens, the
 * defaults are used and an empty init.ini is created in the first folder. parseIni reads KEY=value
 * lines; keys are matched without regard to case, unknown keys are ignored, and a key that repeats
 * keeps its last value. databaseFile adds no separator, so PATH must end with a slash, as every
 * default does.
 */
#include "shell/config.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "shell/session.h"

namespace shell {

// The values of the session in use; until init.ini is read, the defaults.
struct ConfigurazioneSessione {
    Config valori{defaultDataFolder()};
};

Config& config() { return Session::current().parte<ConfigurazioneSessione>().valori; }

std::string defaultDataFolder() {
    // A set, non-empty XDG_DATA_HOME comes first, then HOME, and otherwise the current folder;
    // every result ends with a slash.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/korvane/";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/korvane/";
    return "./";
}

Config parseIni(const std::string& content) {
    Config values{defaultDataFolder()};
    std::istringstream lines(content);
    std::string line;
    while (std::getline(lines, line)) {
        // Drops the carriage return that files with Windows line ends leave on each line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = basic::trim(line);
        std::string key = basic::upper(basic::parteSinistra(line, "="));
        std::string value = basic::trim(basic::parteDestra(line, "="));
        // An empty value falls back to the default folder or the default database name, instead of
        // leaving an empty path part.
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

std::string leggiFileIni(const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    for (const std::string& folder : folders) {
        fs::path file = fs::absolute(fs::path(folder) / "init.ini");
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::stringstream content;
        content << in.rdbuf();
        config() = parseIni(content.str());
        return file.string();
    }
    config() = Config{defaultDataFolder()};
    // With no folders the bare name is returned and no file is created; otherwise an empty
    // init.ini is created in the first folder and its absolute path is returned.
    if (folders.empty()) return "init.ini";
    const fs::path created = fs::absolute(fs::path(folders.front()) / "init.ini");
    std::ofstream touch(created);
    return created.string();
}

// For example, PATH "dati/" and DB "mix" give "dati/mix.sqlite".
std::string databaseFile() { return config().PATH + config().DB + ".sqlite"; }

}  // namespace shell
