/*
 * Parses typed text as a number in the user's locale. It trims the text, allows one leading sign,
 * then digits with at most one locale separator, which is rewritten to '.' before conversion.
 */
#include "edition2014/flow/typed_number.h"

#include <cctype>

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace edition2014 {

std::optional<double> numeroLocale(const std::string& testo) {
    std::string t = basic::trim(testo);
    const char separatore = basic::decimalSeparator();
    std::size_t i = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    bool cifre = false, decimali = false;
    for (; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (std::isdigit(c)) {
            cifre = true;
        } else if (c == static_cast<unsigned char>(separatore) && !decimali) {
            decimali = true;
            // Rewritten to '.' so the conversion reads it in any locale. A second separator falls
            // to the rejection branch.
            t[i] = '.';
        } else {
            return std::nullopt;
        }
    }
    // A lone sign or separator has no digits: "-" or "," gives no number.
    if (!cifre) return std::nullopt;
    return basic::valOrInfinity(t);
}

}  // namespace edition2014
