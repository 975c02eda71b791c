#pragma once
// The text of an init.ini from its bytes, whatever encoding they mark.

#include <string>
#include <string_view>

namespace session {

struct TestoIni {
    std::string testo;        // in UTF-8, without a byte-order mark
    int rigaIlleggibile = 0;  // the line (from 1) of the first bytes that are not text, else 0
};

// UTF-8, with or without its byte-order mark, or UTF-16 of either byte
// order with its mark (as editors on Windows save it).
TestoIni testoDelFileIni(std::string_view bytes);

}  // namespace session
