// The one reader of typed numbers: a scanner that takes only digits, one
// decimal point, a sign and an exponent, so that no special value ("inf",
// "nan") or hexadecimal number ever reads as a number, and a conversion of
// what it took.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace basic {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct Rules {
    std::string_view points;  // the characters that count as the decimal point
    bool skipBlanks;          // the leading-number rule skips blanks wherever they stand
};

// What the scanner took: the sign, the digits with "." for the point, and
// the decimal exponent.
struct Scanned {
    bool negative = false;
    std::string mantissa;
    bool digits = false;
    long long exponent = 0;
    std::size_t end = 0;  // the first character not taken
};

// Exponents beyond this are out of every Double's reach either way.
constexpr long long exponentLimit = 1'000'000'000;

bool isExponentLetter(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

// An exponent: "E" or "D" in either case, a sign, digits (blanks skipped
// between them where the rules skip blanks). Returns where it ends, or `at`
// when there is none.
std::size_t scanExponent(std::string_view text, std::size_t at, const Rules& rules, long long& exponent) {
    if (at >= text.size() || !isExponentLetter(text[at])) return at;
    std::size_t i = at + 1;
    const auto skip = [&] {
        if (rules.skipBlanks)
            while (const std::size_t blank = blankAt(text, i)) i += blank;
    };
    skip();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    bool digits = false;
    long long value = 0;
    for (skip(); i < text.size() && isDigit(text[i]); ++i, skip()) {
        digits = true;
        if (value < exponentLimit) value = value * 10 + (text[i] - '0');
    }
    if (!digits) return at;
    exponent = negative ? -value : value;
    return i;
}

Scanned scan(std::string_view text, const Rules& rules) {
    Scanned s;
    bool started = false, point = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (const std::size_t blank = rules.skipBlanks ? blankAt(text, i) : 0; blank != 0) {
            i += blank - 1;
            continue;
        }
        if ((c == '+' || c == '-') && !started) {
            s.negative = c == '-';
        } else if (isDigit(c)) {
            s.mantissa += c;
            s.digits = true;
        } else if (!point && rules.points.find(c) != std::string_view::npos) {
            s.mantissa += '.';
            point = true;
        } else {
            break;
        }
        started = true;
    }
    if (s.digits) i = scanExponent(text, i, rules, s.exponent);
    s.end = i;
    return s;
}

// The decimal exponent of the first significant digit (0 for 1 to 9.99).
long long leadingPower(const Scanned& s) {
    const std::size_t point = std::min(s.mantissa.find('.'), s.mantissa.size());
    const std::size_t first = s.mantissa.find_first_of("123456789");
    const auto integerPower = static_cast<long long>(point) - static_cast<long long>(first) - 1;
    return (first < point ? integerPower : integerPower + 1) + s.exponent;
}

// The value of what the scanner took: 0 without a significant digit, never
// -0, and the infinity of its sign when the magnitude is too large for a
// Double.
double value(const Scanned& s) {
    if (s.mantissa.find_first_of("123456789") == std::string::npos) return 0;
    std::string text = s.mantissa;
    if (s.exponent != 0) text += 'e' + std::to_string(s.exponent);
    double magnitude = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (parsed.ec == std::errc::result_out_of_range) magnitude = leadingPower(s) >= 0 ? HUGE_VAL : 0;
    if (magnitude == 0) return 0;
    return s.negative ? -magnitude : magnitude;
}

constexpr Rules leading{".", true};
constexpr Rules leadingComma{",.", true};

double finite(double v) {
    if (std::isinf(v)) throw OverflowError();
    return v;
}

}  // namespace

double val(std::string_view text) { return finite(value(scan(text, leading))); }

double valComma(std::string_view text) { return finite(value(scan(text, leadingComma))); }

double valOrInfinity(std::string_view text) { return value(scan(text, leading)); }

double valCommaOrInfinity(std::string_view text) { return value(scan(text, leadingComma)); }

std::optional<double> wholeNumber(std::string_view text, NumberForm form) {
    const char separator = decimalSeparator();
    std::string_view points = form.point == DecimalPoint::point ? "." : ",.";
    if (form.point == DecimalPoint::locale) points = std::string_view(&separator, 1);
    const std::string trimmed = trim(text);
    const Scanned s = scan(trimmed, {points, false});
    if (!s.digits || s.end != trimmed.size()) return std::nullopt;
    return value(s);
}

}  // namespace basic
