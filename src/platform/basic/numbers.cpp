/*
 * Turns doubles into text and rounds them. decompose splits a nonzero finite value into at most 15
 * significant digits and the decimal exponent of the first one. formatNumber writes those digits
 * plainly for exponents -5 to 15 and in E form otherwise, using the separator held in
 * currentSeparator, which numberText reads. decimalFigure cuts a value to the same 15 digits
 * before rounding, so halves are judged on the decimal value the user sees. decimalSum uses the
 * decimals decompose finds in each operand to round a binary sum back to decimal.
 */
#include "platform/basic/numbers.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <system_error>

#include "platform/basic/text.h"

namespace basic {

TypeMismatchError::TypeMismatchError(std::string_view what)
    : RuntimeError("Tipo non corrispondente \"" + std::string(what) + "\"") {}

namespace {

// The separator starts as ',' until setDecimalSeparator or useSystemDecimalSeparator changes it.
std::atomic<char> currentSeparator{','};

// value = 0.d1d2... split as the significant digits (at most 15, trailing
// zeros dropped) and the decimal exponent of the first one.
struct Decimal {
    bool negative;
    std::string digits;
    int exponent;
};

Decimal decompose(double value) {
    char buffer[40];
    // Scientific form with 14 decimals gives 15 significant digits, e.g. 0.1 becomes
    // "1.00000000000000e-01".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Decimal decimal{false, {}, 0};
    if (text.front() == '-') {
        decimal.negative = true;
        text.remove_prefix(1);
    }
    auto e = text.find('e');
    decimal.digits.push_back(text[0]);
    // The digit before the point and those after it, skipping the point at index 1, up to the 'e'.
    decimal.digits.append(text.substr(2, e - 2));
    // Trailing zeros go: "100000000000000" becomes "1". The callers never pass 0, so the first
    // digit is nonzero and this erase always keeps it.
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    auto exponentText = text.substr(e + 1);
    // to_chars always writes a sign after 'e', as in "e-01" or "e+02", so the first character can
    // be dropped.
    bool negativeExponent = exponentText.front() == '-';
    exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), decimal.exponent);
    if (negativeExponent) decimal.exponent = -decimal.exponent;
    return decimal;
}

std::string plainNotation(const Decimal& d, char separator) {
    std::string out;
    if (d.exponent < 0) {
        out = "0";
        out += separator;
        // Digits "25" with exponent -3 give "0,0025": two zeros after the separator.
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out += d.digits;
        return out;
    }
    auto integerDigits = static_cast<std::size_t>(d.exponent) + 1;
    out = d.digits.substr(0, integerDigits);
    // Digits "12" with exponent 3 need four whole digits, so two zeros are padded to give "1200".
    out.append(integerDigits - out.size(), '0');
    if (d.digits.size() > integerDigits) {
        out += separator;
        out += d.digits.substr(integerDigits);
    }
    return out;
}

std::string exponentNotation(const Decimal& d, char separator) {
    std::string out(1, d.digits[0]);
    if (d.digits.size() > 1) {
        out += separator;
        out += d.digits.substr(1);
    }
    out += d.exponent < 0 ? "E-" : "E+";
    auto magnitude = std::to_string(std::abs(d.exponent));
    // The exponent has at least two digits: 1.5e20 gives "1,5E+20" and 1e-6 gives "1E-06".
    if (magnitude.size() < 2) out += '0';
    return out + magnitude;
}

std::string formatNumber(double value, char separator) {
    if (value == 0) return "0";  // also -0
    if (!std::isfinite(value)) {
        char buffer[8];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
    Decimal d = decompose(value);
    std::string sign = d.negative ? "-" : "";
    if (d.exponent >= -5 && d.exponent <= 15) return sign + plainNotation(d, separator);
    return sign + exponentNotation(d, separator);
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerWord[i]) return false;
    }
    return true;
}

}  // namespace

double decimalFigure(double value) {
    // Values of 1e15 or more have no fractional digits within 15 significant ones, so they pass
    // unchanged.
    if (!std::isfinite(value) || value == 0 || std::fabs(value) >= 1e15) return value;
    char text[32];
    auto* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14).ptr;
    double figure = value;
    std::from_chars(text, end, figure);
    return figure;
}

double roundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    value = decimalFigure(value);
    double whole = 0;
    double fraction = std::modf(value, &whole);  // exact split
    // Only an exact half after the 15-digit cut is settled by parity. Other fractions go to
    // std::round, which never meets a tie here. Worked cases: 2.5 gives 2, 3.5 gives 4, -2.5 gives
    // -2.
    if (std::fabs(fraction) != 0.5) return std::round(value);
    bool wholeIsEven = std::fmod(whole, 2.0) == 0;
    return wholeIsEven ? whole : whole + std::copysign(1.0, value);
}

double roundHalfUp(double value) { return std::floor(decimalFigure(value) + 0.5); }

double intFloor(double value) { return std::floor(value); }

Integer toInteger(double value) {
    double rounded = roundHalfEven(value);
    // The negated range test is also true for NaN, which compares false both ways.
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) throw OverflowError();  // NaN too
    return static_cast<Integer>(rounded);
}

Integer toInteger(long long value) {
    if (value < -32768 || value > 32767) throw OverflowError();
    return static_cast<Integer>(value);
}

void setDecimalSeparator(char separator) { currentSeparator = separator; }

char decimalSeparator() { return currentSeparator; }

void useSystemDecimalSeparator() {
    // Only the separator is taken from the user's locale: LC_NUMERIC goes
    // back to "C" so that streams and strtod elsewhere keep reading ".".
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const char* point = std::localeconv()->decimal_point;
        if (point != nullptr && std::strlen(point) == 1 && (point[0] == '.' || point[0] == ',')) {
            setDecimalSeparator(point[0]);
        }
    }
    std::setlocale(LC_NUMERIC, "C");
}

std::string numberText(double value) { return formatNumber(value, decimalSeparator()); }

namespace {

// The decimals numberText writes for the value.
int decimalPlaces(double value) {
    if (value == 0 || !std::isfinite(value)) return 0;
    const Decimal d = decompose(value);
    // 2.6 has digits "26" and exponent 0, so 1 decimal. 1200 has digits "12" and exponent 3, so
    // max(0, -2) = 0.
    return std::max(0, static_cast<int>(d.digits.size()) - 1 - d.exponent);
}

// The value rounded to that many decimals, read back as the nearest double.
double toDecimals(double value, int places) {
    if (!std::isfinite(value)) return value;
    char buffer[400];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, places);
    // If the fixed text does not fit the buffer, the sum is returned as computed.
    if (written.ec != std::errc{}) return value;
    double result = value;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

}  // namespace

// 100 - 97.4 gives 1 place, max(0, 1). The binary result 2.5999… is written fixed to 1 decimal as
// "2.6" and read back as the nearest double.
double decimalSum(double a, double b) { return toDecimals(a + b, std::max(decimalPlaces(a), decimalPlaces(b))); }

double decimalDifference(double a, double b) { return decimalSum(a, -b); }

std::string numberTextPoint(double value) { return formatNumber(value, '.'); }

bool toBoolean(std::string_view text) {
    const std::string trimmed = trim(text);
    if (equalsIgnoringCase(trimmed, "true")) return true;
    if (equalsIgnoringCase(trimmed, "false")) return false;
    // The default form takes "." only as the point, whatever the locale.
    const std::optional<double> number = wholeNumber(trimmed);
    if (!number) throw TypeMismatchError(text);
    return *number != 0;
}

}  // namespace basic
