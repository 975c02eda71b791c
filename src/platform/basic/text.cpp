/*
 * Splits, trims, upper-cases, replaces and counts UTF-8 text, each routine returning a new string
 * except estraiElemento, which consumes its argument. blankAt recognises one blank from raw bytes;
 * blankBefore reuses it backwards, and trim uses both.
 */
#include "platform/basic/text.h"

#include <algorithm>
#include <cstddef>

namespace basic {

std::string estraiElemento(std::string& s, std::string_view sep) {
    auto pos = s.find(sep);
    // With s "a;b" and sep ";" it returns "a" and leaves "b"; a second call returns "" and keeps
    // "b".
    if (pos == std::string::npos) return "";
    std::string token = s.substr(0, pos);
    s.erase(0, pos + sep.size());
    return token;
}

std::string parteSinistra(std::string_view s, std::string_view sep) {
    auto pos = s.find(sep);
    // A sep at the very start also gives s whole: "=b" stays "=b", while "a=b" gives "a".
    if (pos == std::string_view::npos || pos == 0) return std::string(s);
    return std::string(s.substr(0, pos));
}

std::string parteDestra(std::string_view s, std::string_view sep) {
    auto pos = s.find(sep);
    if (pos == std::string_view::npos) return "";
    return std::string(s.substr(pos + sep.size()));
}

double valoreMinore(double a, double b) { return a < b ? a : b; }

std::size_t blankAt(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t i) -> unsigned {
        // Bytes past the end read as 0, which starts no blank, so a cut-off sequence gives 0.
        return at + i < s.size() ? static_cast<unsigned char>(s[at + i]) : 0U;
    };
    const unsigned b0 = byte(0), b1 = byte(1), b2 = byte(2);
    if (b0 == ' ' || (b0 >= '\t' && b0 <= '\r')) return 1;
    if (b0 == 0xC2) return b1 == 0x85 || b1 == 0xA0 ? 2 : 0;
    if ((b0 & 0xF0) != 0xE0 || (b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) return 0;
    // E2 80 AF decodes to 0x2000 | 0x2F = 0x202F, a blank of 3 bytes.
    const unsigned code = (b0 & 0x0F) << 12 | (b1 & 0x3F) << 6 | (b2 & 0x3F);
    const bool blank = code == 0x1680 || (code >= 0x2000 && code <= 0x200B) || code == 0x2028 || code == 0x2029 ||
                       code == 0x202F || code == 0x205F || code == 0x3000 || code == 0xFEFF;
    return blank ? 3 : 0;
}

std::size_t blankBefore(std::string_view s, std::size_t end) {
    // Cutting s at end makes blankAt read zeros past it, so no match uses bytes after end.
    end = std::min(end, s.size());
    // A blank's first byte is never part of another character, so the one
    // that ends at `end` is found by trying each length.
    for (std::size_t length = 1; length <= 3 && length <= end; ++length)
        if (blankAt(s.substr(0, end), end - length) == length) return length;
    return 0;
}

std::string trim(std::string_view s) {
    std::size_t n = 0;
    while ((n = blankAt(s, 0)) != 0) s.remove_prefix(n);
    while ((n = blankBefore(s, s.size())) != 0) s.remove_suffix(n);
    return std::string(s);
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
            // é (C3 A9) becomes É (C3 89); ÿ (C3 BF) stays.
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) out[i + 1] = static_cast<char>(next - 0x20);
            ++i;
        }
    }
    return out;
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
    // An empty from would be found again at the same position forever.
    if (from.empty()) return std::string(s);
    std::string out;
    std::size_t start = 0;
    for (auto pos = s.find(from); pos != std::string_view::npos; pos = s.find(from, start)) {
        out.append(s.substr(start, pos - start));
        out.append(to);
        // Matches don't overlap: "aaa" with "aa" to "b" gives "ba".
        start = pos + from.size();
    }
    out.append(s.substr(start));
    return out;
}

std::size_t characterCount(std::string_view s) {
    std::size_t count = 0;
    // Every byte but a continuation byte 10xxxxxx counts: "é", two bytes, counts 1.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace basic
