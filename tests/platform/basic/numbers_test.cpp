/*
 * Tests the text readers and integer conversions of platform/basic/numbers.h. val and valComma
 * read the leading number of a text, skipping blanks anywhere and stopping at any other character,
 * and their OrInfinity variants give an infinity where val would throw OverflowError. wholeNumber
 * accepts a text only when the whole of it is a number in the given NumberForm, and gives nullopt
 * otherwise. toInteger rounds halves to even within -32768..32767, and roundHalfEven and
 * roundHalfUp treat a decimal half as a half. toBoolean accepts True, False or a number.
 */
#include "platform/basic/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "support/special_numbers.h"

namespace {

using basic::Integer;

struct ValCase {
    const char* text;
    double expected;
};

// Blanks between digits are skipped ("1 2" is 12, "- 3" is -3); a comma, a second point or a
// second sign ends the number, and text with no digits first gives 0.
TEST(Val, ReadsTheLeadingNumber) {
    const ValCase cases[] = {
        {"", 0},    {"abc", 0},  {" 3.5x", 3.5}, {"1 2", 12},    {"\t-4", -4},     {"- 3", -3}, {"+7", 7},
        {"3,5", 3}, {".5", 0.5}, {"5.", 5},      {"1.2.3", 1.2}, {"--3", 0},       {"3-4", 3},  {"1e3", 1000},
        {"-", 0},   {".", 0},    {"12abc", 12},  {"0045", 45},   {" 2 . 5 ", 2.5}, {"-0", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(basic::val(c.text), c.expected) << '"' << c.text << '"';
    }
}

// An exponent is written with E or D in either case; blanks are skipped in
// it as anywhere else, and an "e" without digits ends the number.
TEST(Val, TakesAnExponentWrittenWithEOrD) {
    const ValCase cases[] = {
        {"5e-1", 0.5},   {"4E-1 kg/l", 0.4}, {"1d3", 1000},   {"1D-2", 0.01}, {"-1.5E+2", -150}, {" 2 e - 1", 0.2},
        {"5.e1", 50},    {".5e1", 5},        {"2e", 2},       {"2e+", 2},     {"2ex", 2},        {"2e.5", 2},
        {"1e3e4", 1000}, {"e3", 0},          {"0e999999", 0}, {"1e-400", 0},  {"3,5e2", 3},      {"7d", 7},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(basic::val(c.text), c.expected) << '"' << c.text << '"';
    }
    // Past the double range val throws rather than returning infinity, even for an exponent too
    // long to hold.
    EXPECT_THROW(basic::val("1e400"), basic::OverflowError);
    EXPECT_THROW(basic::val("1d99999999999999999999"), basic::OverflowError);
}

TEST(Val, CommaVariantTakesCommaAsPoint) {
    // Both comma and point act as the decimal point, and a second comma ends the number, as in
    // 1,2,3.
    const ValCase cases[] = {{"3,5", 3.5},   {" 0,45 ", 0.45}, {"1,2,3", 1.2},
                             {"7.25", 7.25}, {"x,5", 0},       {"3,5e2", 350}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(basic::valComma(c.text), c.expected) << '"' << c.text << '"';
    }
}

// Blanks of every kind are skipped wherever they stand; other characters,
// invisible ones too, end the number.
TEST(Val, SkipsBlanksOfEveryKind) {
    // Unicode blank code points are skipped like tabs, even between digits as in 3 500. A
    // non-blank code point before any digit gives 0, and after digits it ends the number.
    const ValCase cases[] = {
        {"\u00A03,5", 3.5}, {"\t3,5\u3000", 3.5}, {"3\u2009500", 3500}, {"\u202F-2\u00A0e\u20052", -200},
        {"\uFEFF1,2", 1.2}, {"\r\n4", 4},         {"3\u20305", 3},      {"\u200C3", 0},
        {"\342\2003", 0},  // a character cut short (E2 80), then 3
        {"5\xC2", 5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(basic::valComma(c.text), c.expected) << testing::PrintToString(std::string(c.text));
    }
    // The same blank rule holds for val, wholeNumber and toBoolean, yet wholeNumber still refuses
    // a blank between digits.
    EXPECT_DOUBLE_EQ(basic::val("\u00A02.65\u00A0kg/l"), 2.65);
    EXPECT_EQ(basic::wholeNumber("\u00A02,65\t", {.point = basic::DecimalPoint::commaOrPoint}), 2.65);
    EXPECT_EQ(basic::wholeNumber("2\u00A0650"), std::nullopt);
    EXPECT_TRUE(basic::toBoolean("\u00A0True\t"));
}

TEST(Val, NeverGivesNegativeZero) { EXPECT_FALSE(std::signbit(basic::val("-0.000"))); }

TEST(Val, NumberTooLargeIsOverflowTooSmallIsZero) {
    EXPECT_THROW(basic::val(std::string(400, '9')), basic::OverflowError);
    // Underflow below the smallest double reads as 0 rather than an error.
    EXPECT_EQ(basic::val("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(Val, ForARangeCheckTooLargeIsAnInfinityOfItsSign) {
    const std::string huge(400, '9');
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::string text;
        double expected;
    };
    // Where val throws, these give an infinity of the number's sign. A point followed by 400 nines
    // is just below 1 and rounds to 1.0 as a double.
    for (const Case& c : {Case{huge, inf}, Case{"  -" + huge + "abc", -inf}, Case{"+" + huge, inf}, Case{"." + huge, 1},
                          Case{"12,5", 12}, Case{"abc", 0}, Case{"1e400", inf}, Case{"-1D400", -inf}}) {
        EXPECT_EQ(basic::valOrInfinity(c.text), c.expected) << c.text.substr(0, 12);
    }
    EXPECT_EQ(basic::valCommaOrInfinity("-" + huge + ",5"), -inf);
    EXPECT_EQ(basic::valCommaOrInfinity("12,5"), 12.5);
}

TEST(WholeNumber, TakesOnlyANumberWithBlanksAround) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::optional<double> none;
    // The default form takes only a point, commaOrPoint takes either, and locale takes the current
    // separator, a comma here.
    const basic::NumberForm point{};
    const basic::NumberForm sheet{.point = basic::DecimalPoint::commaOrPoint};
    const basic::NumberForm locale{.point = basic::DecimalPoint::locale};
    struct Case {
        const char* text;
        basic::NumberForm form;
        std::optional<double> expected;
    };
    // The exponent must follow without blanks. 1e309 gives infinity instead of nullopt, and
    // 0.001e311 comes back into range as 1e308.
    const Case cases[] = {
        {"2.5", point, 2.5},      {" -2 ", point, -2},   {"+.5", point, 0.5},
        {"5.", point, 5},         {"2,5", point, none},  {"1 2", point, none},
        {"- 2", point, none},     {"", point, none},     {"  ", point, none},
        {".", point, none},       {"-", point, none},    {"1e3", point, 1000},
        {"2x", point, none},      {"1,5", sheet, 1.5},   {" 2.65 ", sheet, 2.65},
        {"0", sheet, 0},          {"-2", sheet, -2},     {"1,5E2", sheet, 150},
        {"2e-1", sheet, 0.2},     {"1e+3", sheet, 1000}, {"1e", sheet, none},
        {"1e+", sheet, none},     {"e3", sheet, none},   {"1,2,3", sheet, none},
        {"2,65 kg", sheet, none}, {"7 g", sheet, none},  {"1e309", sheet, inf},
        {"-1e309", sheet, -inf},  {"1e-400", sheet, 0},  {"0.001e311", sheet, 1e308},
        {"5,5", locale, 5.5},     {"5.5", locale, none}, {"1e3", locale, 1000},
        {"-0", point, 0},         {"1D3", point, 1000},  {"2,5d-1", sheet, 0.25},
        {"1 e3", point, none},    {"1e 3", point, none}, {"1e3x", point, none},
    };
    for (const Case& c : cases) EXPECT_EQ(basic::wholeNumber(c.text, c.form), c.expected) << '"' << c.text << '"';
    // With a point set, locale accepts 5.5 and refuses 5,5; the comma is put back afterwards for
    // the later checks.
    basic::setDecimalSeparator('.');
    EXPECT_EQ(basic::wholeNumber("5.5", locale), 5.5);
    EXPECT_EQ(basic::wholeNumber("5,5", locale), none);
    basic::setDecimalSeparator(',');
    EXPECT_EQ(basic::wholeNumber(std::string(400, '9')), inf);
    EXPECT_EQ(basic::wholeNumber("-" + std::string(400, '9') + ".5"), -inf);
}

// No reader takes the words of special values or hexadecimal numbers: the
// leading-number rule reads them as any text without leading digits, and
// the whole-text rule refuses them.
TEST(SpecialValues, AreNoNumbersForAnyReader) {
    const basic::NumberForm forms[] = {
        {}, {.point = basic::DecimalPoint::commaOrPoint}, {.point = basic::DecimalPoint::locale}};
    for (const char* word : testing_support::paroleSpeciali) {
        EXPECT_EQ(basic::val(word), 0) << word;
        EXPECT_EQ(basic::valComma(word), 0) << word;
        EXPECT_EQ(basic::valOrInfinity(word), 0) << word;
        EXPECT_EQ(basic::valCommaOrInfinity(word), 0) << word;
        for (const basic::NumberForm& form : forms) EXPECT_EQ(basic::wholeNumber(word, form), std::nullopt) << word;
        // These words are neither True nor False nor a number, so toBoolean throws.
        EXPECT_THROW(basic::toBoolean(word), basic::TypeMismatchError) << word;
    }
}

struct RoundCase {
    double value;
    Integer expected;
};

TEST(ToInteger, RoundsHalvesToEven) {
    // Halves go to the even neighbour, so ±0.5 gives 0. 0.49999999999999994, the largest double
    // below 0.5, must give 0, not the 1 that adding 0.5 and flooring yields.
    const RoundCase cases[] = {
        {2.5, 2},   {3.5, 4},         {-2.5, -2},         {-3.5, -4},         {0.5, 0},
        {1.5, 2},   {2.4999, 2},      {2.6, 3},           {-0.4, 0},          {-0.5, 0},
        {-1.5, -2}, {32767.4, 32767}, {-32768.5, -32768}, {-32767.5, -32768}, {0.49999999999999994, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(basic::toInteger(c.value), c.expected) << c.value;
    }
}

TEST(ToInteger, OutOfRangeIsOverflow) {
    // 32767.5 rounds to the even 32768, one past the top, so it overflows, as do NaN and both
    // infinities.
    const double cases[] = {32767.5,
                            32768,
                            -32768.6,
                            -32769,
                            1e10,
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
    for (double value : cases) {
        EXPECT_THROW(basic::toInteger(value), basic::OverflowError) << value;
    }
}

TEST(ToInteger, WideWholeNumbersMustFit) {
    // Whole 64-bit values are only range-checked against the 16-bit limits.
    EXPECT_EQ(basic::toInteger(32767LL), 32767);
    EXPECT_EQ(basic::toInteger(-32768LL), -32768);
    EXPECT_THROW(basic::toInteger(32768LL), basic::OverflowError);
    EXPECT_THROW(basic::toInteger(-32769LL), basic::OverflowError);
}

TEST(RoundHalfEven, HasNoSixteenBitLimit) {
    // The result is a double with no 16-bit limit; 4503599627370495.5 is 2^52 - 0.5, and its odd
    // lower neighbour sends it up to ...496.
    EXPECT_EQ(basic::roundHalfEven(40000.5), 40000);
    EXPECT_EQ(basic::roundHalfEven(40001.5), 40002);
    EXPECT_EQ(basic::roundHalfEven(-40001.5), -40002);
    EXPECT_EQ(basic::roundHalfEven(1e20), 1e20);
    EXPECT_EQ(basic::roundHalfEven(4503599627370495.5), 4503599627370496.0);
}

TEST(Rounding, ADecimalHalfIsAHalfWhereTheBinaryValueFallsJustBelow) {
    struct Caso {
        double valore;  // binary products a hair below their decimal value
        double pari, suPerSu;
    };
    // pari is the half-to-even result and suPerSu the half-up one, which goes toward plus
    // infinity: -3.5 gives -3.
    const Caso casi[] = {
        {1799.0 / 100 * 50, 900, 900},  // 899,5
        {2.8 / 0.8, 4, 4},              // 3,5
        {0.145 * 100, 14, 15},          // 14,5
        {-(2.8 / 0.8), -4, -3},
        {2.4999, 2, 2},
        {2.5, 2, 3},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(basic::roundHalfEven(c.valore), c.pari) << c.valore;
        EXPECT_EQ(basic::roundHalfUp(c.valore), c.suPerSu) << c.valore;
    }
    // toInteger applies the same decimal-half rule: 899.5 goes to the even 900.
    EXPECT_EQ(basic::toInteger(1799.0 / 100 * 50), 900);
}

TEST(IntFloor, GoesDownward) {
    // Toward minus infinity, so -2.1 gives -3.
    EXPECT_EQ(basic::intFloor(2.9), 2);
    EXPECT_EQ(basic::intFloor(-2.1), -3);
    EXPECT_EQ(basic::intFloor(-2.0), -2);
}

struct BooleanCase {
    const char* text;
    bool expected;
};

TEST(ToBoolean, AcceptsWordsAndNumbers) {
    // The words are matched in any case with blanks around; any non-zero number is true and a zero
    // in any form is false.
    const BooleanCase cases[] = {
        {"True", true}, {"false", false}, {" TRUE ", true}, {"FaLsE", false}, {"0", false},
        {"1", true},    {"-1", true},     {"2.5", true},    {"0.0", false},   {" 0 ", false},
        {".5", true},   {"-0", false},    {"1e3", true},    {"0E5", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(basic::toBoolean(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ToBoolean, ANumberTooLargeForADoubleIsNotZero) {
    // Digits past the double range count as non-zero instead of throwing OverflowError.
    EXPECT_TRUE(basic::toBoolean(std::string(310, '9')));
    EXPECT_TRUE(basic::toBoolean(" -" + std::string(400, '1') + " "));
}

TEST(ToBoolean, RejectsAnythingElse) {
    // A comma number, a lone sign or point, an exponent without digits, or text after the value
    // all throw.
    const char* cases[] = {"", "   ", "abc", "1x", "1,5", "yes", "1 2", ".", "-", "Truex", "1e"};
    for (const char* text : cases) {
        EXPECT_THROW(basic::toBoolean(text), basic::TypeMismatchError) << '"' << text << '"';
    }
}

TEST(TypeMismatchError, NamesTheOffendingText) {
    try {
        basic::toBoolean("forse");
        FAIL() << "no error";
    } catch (const basic::RuntimeError& error) {
        // The message quotes the rejected text.
        EXPECT_STREQ(error.what(), "Tipo non corrispondente \"forse\"");
    }
}

}  // namespace
