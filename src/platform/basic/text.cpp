#include "platform/basic/text.h"

#include <cstddef>

namespace basic {

std::string estraiElemento(std::string& s, std::string_view sep) {
    auto pos = s.find(sep);
    if (pos == std::string::npos) return "";
    std::string token = s.substr(0, pos);
    s.erase(0, pos + sep.size());
    return token;
}

std::string parteSinistra(std::string_view s, std::string_view sep) {
    auto pos = s.find(sep);
    if (pos == std::string_view::npos || pos == 0) return std::string(s);
    return std::string(s.substr(0, pos));
}

std::string parteDestra(std::string_view s, std::string_view sep) {
    auto pos = s.find(sep);
    if (pos == std::string_view::npos) return "";
    return std::string(s.substr(pos + sep.size()));
}

double valoreMinore(double a, double b) { return a < b ? a : b; }

std::string trim(std::string_view s) {
    auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // U+00E0..U+00FE (except U+00F7, the division sign) are the
            // Latin-1 small letters; their capitals lie 0x20 below.
            auto next = static_cast<unsigned char>(out[i + 1]);
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) out[i + 1] = static_cast<char>(next - 0x20);
            ++i;
        }
    }
    return out;
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    std::string out;
    std::size_t start = 0;
    for (auto pos = s.find(from); pos != std::string_view::npos; pos = s.find(from, start)) {
        out.append(s.substr(start, pos - start));
        out.append(to);
        start = pos + from.size();
    }
    out.append(s.substr(start));
    return out;
}

std::size_t characterCount(std::string_view s) {
    std::size_t count = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace basic
