#pragma once
// Small text and number routines shared by the dispatcher, the rules and
// the configuration reader. Their behaviour at the edges is relied on.

#include <cstddef>
#include <string>
#include <string_view>

namespace basic {

// Takes the first token off s: returns the text before the first sep and
// leaves in s what follows it. Without sep returns "" and leaves s alone.
std::string estraiElemento(std::string& s, std::string_view sep);
// Text before the first sep; s whole when sep is absent or at position 1.
std::string parteSinistra(std::string_view s, std::string_view sep);
// Text after the first sep; "" when absent.
std::string parteDestra(std::string_view s, std::string_view sep);
// The smaller of a and b; b when they are equal.
double valoreMinore(double a, double b);

// A blank is any kind of white space a typed or pasted text may bring, in
// UTF-8: space, tab, the line and page breaks, the no-break spaces (U+00A0,
// U+202F), the typographic spaces U+2000 to U+200A, U+1680, U+2028,
// U+2029, U+205F, U+3000, U+0085, and the invisible U+200B (zero width
// space) and U+FEFF (byte order mark), which would otherwise tell apart
// texts that look the same. The bytes of the blank that starts at `at`,
// and of the one that ends just before `end`; 0 when there is none.
std::size_t blankAt(std::string_view s, std::size_t at);
std::size_t blankBefore(std::string_view s, std::size_t end);

// Text helpers the windows use everywhere.
std::string trim(std::string_view s);   // blanks at both ends
std::string upper(std::string_view s);  // ASCII and Latin-1 letters in UTF-8
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);
// Characters of UTF-8 text (a stray continuation byte counts with the
// character before it).
std::size_t characterCount(std::string_view s);

}  // namespace basic
