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

// Text helpers the windows use everywhere.
std::string trim(std::string_view s);   // blanks (spaces) at both ends
std::string upper(std::string_view s);  // ASCII and Latin-1 letters in UTF-8
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);
// Characters of UTF-8 text (a stray continuation byte counts with the
// character before it).
std::size_t characterCount(std::string_view s);

}  // namespace basic
