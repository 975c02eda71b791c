/*
 * Turns the bytes of an init.ini into UTF-8 text, with the decoding chosen by a leading byte-order
 * mark. A UTF-8 mark is dropped, UTF-16 in either byte order is re-encoded, and bytes with no mark
 * are checked as UTF-8. Ill-formed input gives empty text together with the line, counted from 1,
 * where reading stopped.
 */
#include "session/ini_text.h"

#include <algorithm>
#include <cstdint>

namespace session {

namespace {

constexpr std::string_view kSegnoUtf8 = "\xEF\xBB\xBF";
constexpr std::string_view kSegnoUtf16Le = "\xFF\xFE";
constexpr std::string_view kSegnoUtf16Be = "\xFE\xFF";

// U+00E9 is below 0x800, so it becomes the two bytes 0xC0|(0xE9>>6)=0xC3 and
// 0x80|(0xE9&0x3F)=0xA9.
void aggiungiUtf8(std::string& testo, std::uint32_t punto) {
    if (punto < 0x80) {
        testo += static_cast<char>(punto);
    } else if (punto < 0x800) {
        testo += static_cast<char>(0xC0 | (punto >> 6));
        testo += static_cast<char>(0x80 | (punto & 0x3F));
    } else if (punto < 0x10000) {
        testo += static_cast<char>(0xE0 | (punto >> 12));
        testo += static_cast<char>(0x80 | ((punto >> 6) & 0x3F));
        testo += static_cast<char>(0x80 | (punto & 0x3F));
    } else {
        testo += static_cast<char>(0xF0 | (punto >> 18));
        testo += static_cast<char>(0x80 | ((punto >> 12) & 0x3F));
        testo += static_cast<char>(0x80 | ((punto >> 6) & 0x3F));
        testo += static_cast<char>(0x80 | (punto & 0x3F));
    }
}

// The result is one more than the count of newlines, so "a\nb" gives 2.
int riga(std::string_view letto) { return 1 + static_cast<int>(std::count(letto.begin(), letto.end(), '\n')); }

// The length of the well-formed UTF-8 character at the start of `resto`
// (no overlong forms, no surrogates, nothing above U+10FFFF), else 0.
std::size_t carattereUtf8(std::string_view resto) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(resto[i]); };
    // segue checks the index against the size, so a character cut short by the end of the bytes
    // gives 0.
    const auto segue = [&](std::size_t i) { return i < resto.size() && (b(i) & 0xC0) == 0x80; };
    const unsigned char primo = b(0);
    if (primo < 0x80) return 1;
    // Starting the range at 0xC2 refuses the overlong lead bytes 0xC0 and 0xC1. Lone continuation
    // bytes and bytes from 0xF5 up fall through to 0.
    if (primo >= 0xC2 && primo <= 0xDF) return segue(1) ? 2 : 0;
    if (primo >= 0xE0 && primo <= 0xEF) {
        if (!segue(1) || !segue(2)) return 0;
        // 0xE0 followed by a byte below 0xA0 would be overlong, and 0xED followed by 0xA0 or more
        // would be a surrogate. The four-byte check below applies the same idea with 0xF0 and
        // 0xF4.
        if ((primo == 0xE0 && b(1) < 0xA0) || (primo == 0xED && b(1) >= 0xA0)) return 0;
        return 3;
    }
    if (primo >= 0xF0 && primo <= 0xF4) {
        if (!segue(1) || !segue(2) || !segue(3)) return 0;
        if ((primo == 0xF0 && b(1) < 0x90) || (primo == 0xF4 && b(1) >= 0x90)) return 0;
        return 4;
    }
    return 0;
}

TestoIni daUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = carattereUtf8(bytes.substr(i));
        if (n == 0) return {"", riga(bytes.substr(0, i))};
        i += n;
    }
    return {std::string(bytes), 0};
}

TestoIni daUtf16(std::string_view bytes, bool bigEndian) {
    TestoIni letto;
    const auto unita = [&](std::size_t i) {
        const auto alto = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
        const auto basso = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
        return static_cast<std::uint32_t>(alto << 8 | basso);
    };
    // The line is counted on the text decoded so far, because in UTF-16 each newline takes two
    // bytes.
    auto illeggibile = [&] {
        letto.rigaIlleggibile = riga(letto.testo);
        letto.testo.clear();
        return letto;
    };
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        if (i + 1 >= bytes.size()) return illeggibile();
        std::uint32_t punto = unita(i);
        if (punto >= 0xDC00 && punto <= 0xDFFF) return illeggibile();
        // The pair 0xD83D 0xDE00 gives 0x10000 + (0x3D<<10) + 0x200 = 0x1F600. The extra i += 2
        // steps over the low unit.
        if (punto >= 0xD800 && punto <= 0xDBFF) {
            if (i + 3 >= bytes.size()) return illeggibile();
            const std::uint32_t seconda = unita(i + 2);
            if (seconda < 0xDC00 || seconda > 0xDFFF) return illeggibile();
            punto = 0x10000 + ((punto - 0xD800) << 10) + (seconda - 0xDC00);
            i += 2;
        }
        aggiungiUtf8(letto.testo, punto);
    }
    return letto;
}

}  // namespace

TestoIni testoDelFileIni(std::string_view bytes) {
    if (bytes.starts_with(kSegnoUtf8)) return daUtf8(bytes.substr(kSegnoUtf8.size()));
    if (bytes.starts_with(kSegnoUtf16Le)) return daUtf16(bytes.substr(kSegnoUtf16Le.size()), false);
    if (bytes.starts_with(kSegnoUtf16Be)) return daUtf16(bytes.substr(kSegnoUtf16Be.size()), true);
    return daUtf8(bytes);
}

}  // namespace session
