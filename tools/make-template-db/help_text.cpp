/*
 * Turns a help file's bytes into stored text. It strips a leading byte-order mark and refuses
 * invalid UTF-8 through utf8Lead and isValidUtf8. It then splits on LF, dropping one CR from each
 * line end, drops trailing blank lines, and joins the lines with CR LF, with no break after the
 * last line.
 */
#include "help_text.h"

#include <stdexcept>
#include <vector>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Bytes a sequence takes and the range its second byte must lie in, by its
// lead byte; length 0 for a byte that cannot lead.
struct Utf8Lead {
    std::size_t length;
    // The default is the ordinary continuation range; only a few lead bytes narrow it.
    unsigned char secondLow = 0x80, secondHigh = 0xBF;
};

Utf8Lead utf8Lead(unsigned char lead) {
    if (lead < 0x80) return {1};
    // 0xC0 and 0xC1 could only start overlong two-byte forms, so they fall to length 0, as do 0x80
    // to 0xBF and 0xF5 and above.
    if (lead >= 0xC2 && lead <= 0xDF) return {2};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};  // no overlong forms
    if (lead == 0xED) return {3, 0x80, 0x9F};  // no surrogates
    if (lead >= 0xE1 && lead <= 0xEF) return {3};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4};
    if (lead == 0xF4) return {4, 0x80, 0x8F};  // nothing above U+10FFFF
    return {0};
}

bool isValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const Utf8Lead lead = utf8Lead(static_cast<unsigned char>(s[i]));
        // A sequence cut off by the end of the text fails here before its bytes are read.
        if (lead.length == 0 || i + lead.length > s.size()) return false;
        for (std::size_t k = 1; k < lead.length; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            // Only the second byte takes the narrowed range: E0 A0 80 passes, E0 9F BF fails.
            const bool inRange = k == 1 ? c >= lead.secondLow && c <= lead.secondHigh : c >= 0x80 && c <= 0xBF;
            if (!inRange) return false;
        }
        i += lead.length;
    }
    return true;
}

bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

std::string helpTextFromFile(std::string_view content) {
    if (content.substr(0, kByteOrderMark.size()) == kByteOrderMark) content.remove_prefix(kByteOrderMark.size());
    if (!isValidUtf8(content)) throw std::runtime_error("not valid UTF-8");

    std::vector<std::string_view> lines;
    // A final LF leaves content empty, so it adds no empty line: "a\n\nb\n" gives "a", "", "b".
    while (!content.empty()) {
        const auto end = content.find('\n');
        auto line = content.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
    }
    while (!lines.empty() && isBlank(lines.back())) lines.pop_back();

    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The lines "a", "", "b" give "a\r\n\r\nb".
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}
