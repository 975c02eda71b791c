#pragma once
// Number semantics shared by every window and rule: reading numbers out of
// typed text, 16-bit whole numbers with overflow, and numbers shown as text.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace basic {

// A run-time error that the event boundary turns into a message box. The
// text is the Italian cause shown to the user after "Errore: ", or alone
// when it tells of a situation rather than a fault.
class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // Whether the text already tells the user what to do about it.
    virtual bool diceCosaFare() const { return false; }
    // Whether the cause is a state of the machine the user can change (a
    // database another program holds, a full disk), not an error of the
    // program: the text says it as it is.
    virtual bool eUnaSituazione() const { return false; }
};

// A situation the user can change (a row another program changed, say),
// whose text says what to do about it from the window in front.
class Situazione : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
    bool diceCosaFare() const override { return true; }
    bool eUnaSituazione() const override { return true; }
};

// Arithmetic that leaves the 16-bit range of an Integer.
class OverflowError : public RuntimeError {
public:
    OverflowError() : RuntimeError("Overflow") {}
};

// A text that cannot be converted to the type asked for.
class TypeMismatchError : public RuntimeError {
public:
    explicit TypeMismatchError(std::string_view what);
};

using Integer = std::int16_t;

// The one reader of numbers typed by the user, in two rules. Whatever the
// rule, a number is digits with at most one decimal point, then perhaps an
// exponent written with E or D in either case ("1e3", "2,5D-1"): the words
// of special values ("inf", "nan", "Infinity"), hexadecimal numbers and
// every other text are no number.

// The leading-number rule: the number at the start of the text. Blanks of
// every kind (basic::blankAt) are skipped wherever they stand, "." is the
// decimal point, reading stops at the first other character (an "e" with
// no exponent digits after it included), no digits gives 0. A magnitude
// too large for a Double raises OverflowError; one too small reads 0.
double val(std::string_view text);
// Same, with "," counting as the decimal point too.
double valComma(std::string_view text);
// val and valComma for a typed number checked against a range: a magnitude
// too large for a Double reads as the infinity of its sign, outside every
// range, where val raises OverflowError.
double valOrInfinity(std::string_view text);
double valCommaOrInfinity(std::string_view text);

// What counts as the decimal point of a whole-text number.
enum class DecimalPoint {
    point,         // "." only
    commaOrPoint,  // "," or "."
    locale,        // the separator of the user's locale only (decimalSeparator)
};
struct NumberForm {
    DecimalPoint point = DecimalPoint::point;
};
// The whole-text rule ("is this numeric"): blanks around the number, a
// sign, digits with at most one decimal point, an exponent, and nothing
// else; no value for any other text. A magnitude too large for a Double
// reads as the infinity of its sign (out of every range; never a value to
// store), one too small as 0.
std::optional<double> wholeNumber(std::string_view text, NumberForm form = {});

// The rounding of figures works on the value as its 15 significant digits
// (numberText) show it: arithmetic on decimal figures leaves binary noise,
// and 1799 / 100 × 50, decimal 899.5, comes out a hair below the half.
// Values of 15 whole digits or more are taken as they are.
double decimalFigure(double value);

// Rounds halves to the even neighbour into a 16-bit Integer; a result
// outside -32768..32767 throws OverflowError.
Integer toInteger(double value);
// A wide whole number that must fit an Integer.
Integer toInteger(long long value);
// Halves to even, without the 16-bit limit (for wide intermediate results).
double roundHalfEven(double value);
// Halves upward: Int(x + 0.5).
double roundHalfUp(double value);
// Int(): the greatest whole number not above the value.
double intFloor(double value);

// Decimal separator used when numbers become text; set once at start from
// the user's locale, pinned by tests.
void setDecimalSeparator(char separator);
char decimalSeparator();
// Picks the separator the user's locale uses (LC_NUMERIC / LANG).
void useSystemDecimalSeparator();

// A number as text: at most 15 significant digits, no trailing zeros, no
// grouping, the locale's decimal separator.
std::string numberText(double value);
// Same with "." whatever the locale (for files and the scenario runner).
std::string numberTextPoint(double value);

// Sum and difference of numbers written in decimals (typed, or shown by
// numberText) as decimal arithmetic gives them: 100 - 97.4 is 2.6, where
// binary arithmetic gives 2.59999999999999. Each operand counts with the
// decimals numberText writes for it, and the result has no more.
double decimalSum(double a, double b);
double decimalDifference(double a, double b);

// "True"/"False" in any letter case, or a number (0 False, else True).
// Anything else throws TypeMismatchError.
bool toBoolean(std::string_view text);

}  // namespace basic
