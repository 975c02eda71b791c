#pragma once
// The bytes at an init.ini's name, read only from a regular file (a link
// to one too) and within a bound, never waiting on what stands there; and
// the empty file the program leaves, made only where nothing stands.

#include <cstddef>
#include <filesystem>
#include <string>

namespace session {

// A few lines are an init.ini; a larger file is something else put there.
inline constexpr std::size_t kLimiteFileIni = 1024 * 1024;

// What stands at the name when it is no file that can be read as init.ini.
enum class Intralcio { Nessuno, Cartella, Fifo, Dispositivo, Socket, FileTroppoGrande, CollegamentoSenzaFile };

struct BytesIni {
    bool presente = false;  // something stands at the name
    Intralcio intralcio = Intralcio::Nessuno;
    bool collegamento = false;  // the name is a link (the intralcio, or what cannot be read, is behind it)
    int errore = 0;             // the system's error number when it cannot be read
    std::string bytes;
};

BytesIni leggiBytesIni(const std::filesystem::path& file);

// Makes the empty file only when nothing at all stands at the name (not a
// link to nowhere either); when it cannot, nothing is said.
void creaFileIniVuoto(const std::filesystem::path& file);

}  // namespace session
