#pragma once
// The three configuration values read once at start from "init.ini".

#include <string>
#include <vector>

namespace session {

struct Config {
    std::string PATH;  // folder of the database, ending in "/"
    std::string DB = "bralo";
    bool DEBUG = false;
};

// The values in force in the session in use.
Config& config();

// The user's data folder with a trailing "/": $XDG_DATA_HOME/korvane/, else
// ~/.local/share/korvane/.
std::string defaultDataFolder();

struct FileIni {
    // The file's full path, for messages that tell the user what to change.
    std::string percorso;
    // When the file is there but cannot be read (permissions, bytes that
    // are no text), or something else stands at its name (a folder, a
    // FIFO, a device, a socket, a link to no file, a file past the bound),
    // the start-up message that says so; else "".
    std::string errore;
};

// Reads "init.ini" from the first of the folders that has one (the current
// folder first, then the program's folder); only a regular file, or a link
// to one, is read, and never waited on. When none has it, the file is
// created empty in the first folder, only as a new file there, and the
// defaults stay. A folder that cannot be reached (a start folder removed
// since) is skipped and gets no file. The text may be UTF-8, with or without its byte-order mark, or
// UTF-16 with its mark.
FileIni leggiFileIni(const std::vector<std::string>& folders);
// One line of an "init.ini": the key before "=" in capitals, and the value
// after it, both without the blanks around them.
struct RigaIni {
    std::string chiave;
    std::string valore;
};
// The lines of the text of an "init.ini" (testoDelFileIni), as the program
// reads them.
std::vector<RigaIni> righeIni(const std::string& content);
// Parses the lines of an "init.ini" over the defaults; an empty PATH or DB
// keeps its default (an empty name would make a hidden ".sqlite").
Config parseIni(const std::string& content);

// The database file: PATH + DB + ".sqlite".
std::string databaseFile();

}  // namespace session
