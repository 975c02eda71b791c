/*
 * Tests number-to-text output and decimal arithmetic from platform/basic/numbers.h. One table of
 * values, written with a comma, runs under both separators: numberText must follow
 * setDecimalSeparator, while numberTextPoint writes a point under either setting. Other tests
 * check two further things: decimal sums and differences print without binary noise, and
 * useSystemDecimalSeparator takes the separator from LC_ALL while LC_NUMERIC stays "C". The
 * fixtures restore the comma and the environment afterwards.
 */
#include "platform/basic/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

struct TextCase {
    double value;
    const char* text;  // written with ',' as the decimal separator
};

// Up to 15 significant digits, no trailing zeros, and -0 shown as 0; exponent form starts at 1e16
// and below 1e-5, as in 1.5e-6 written 1,5E-06.
const TextCase textCases[] = {
    {2, "2"},
    {0, "0"},
    {-0.0, "0"},
    {0.45, "0,45"},
    {-0.5, "-0,5"},
    {100 - 66.6, "33,4"},
    {0.1 + 0.2, "0,3"},
    {1.0 / 3, "0,333333333333333"},
    {2.0 / 3, "0,666666666666667"},
    {-123456.789, "-123456,789"},
    {1234567, "1234567"},
    {0.000123, "0,000123"},
    {1e-5, "0,00001"},
    {1.5e-6, "1,5E-06"},
    {999999999999999.0, "999999999999999"},
    {1e15, "1000000000000000"},
    {1e16, "1E+16"},
    {-2.5e20, "-2,5E+20"},
    {1e300, "1E+300"},
};

// Swaps each ',' for the separator under test, so one table serves both instances.
std::string withSeparator(const char* text, char separator) {
    std::string out(text);
    for (char& c : out) {
        if (c == ',') c = separator;
    }
    return out;
}

class NumberText : public ::testing::TestWithParam<char> {
protected:
    // TearDown restores the comma, the default that DefaultsToComma expects.
    void SetUp() override { basic::setDecimalSeparator(GetParam()); }
    void TearDown() override { basic::setDecimalSeparator(','); }
};

TEST_P(NumberText, FifteenDigitsNoTrailingZerosLocaleSeparator) {
    for (const auto& c : textCases) {
        EXPECT_EQ(basic::numberText(c.value), withSeparator(c.text, GetParam())) << c.text;
    }
}

TEST_P(NumberText, PointVariantIgnoresTheSetting) {
    for (const auto& c : textCases) {
        EXPECT_EQ(basic::numberTextPoint(c.value), withSeparator(c.text, '.')) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, NumberText, ::testing::Values(',', '.'), [](const auto& info) {
    return info.param == ',' ? std::string("Comma") : std::string("Point");
});

// Sums and differences of decimals, as exact decimal arithmetic gives them.
TEST(DecimalArithmetic, ResultsCarryNoBinaryNoise) {
    struct Case {
        double a, b;
        bool sum;
        const char* shown;
    };
    const Case cases[] = {
        {100, 97.4, false, "2,6"},
        {100, 66.6, false, "33,4"},
        {100, 0.07, false, "99,93"},
        {0.1, 0.2, true, "0,3"},
        {50.1, 50.2, true, "100,3"},
        {1.005, 2.1, true, "3,105"},
        {100, 1.0 / 3, false, "99,6666666666667"},
        {100, 100, false, "0"},
        {-2.5, 1.25, true, "-1,25"},
    };
    for (const Case& c : cases) {
        // 100 - 66.6 in plain doubles prints with trailing binary digits; the decimal functions
        // must give 33,4.
        const double result = c.sum ? basic::decimalSum(c.a, c.b) : basic::decimalDifference(c.a, c.b);
        EXPECT_EQ(basic::numberText(result), c.shown) << c.a << (c.sum ? " + " : " - ") << c.b;
    }
    // The nearest double to the decimal result, so it compares equal to a
    // typed value.
    EXPECT_EQ(basic::decimalDifference(100, 97.4), 2.6);
    EXPECT_EQ(basic::decimalSum(50.1, 50.2), 100.3);
}

TEST(DecimalSeparator, DefaultsToComma) { EXPECT_EQ(basic::decimalSeparator(), ','); }

// Points the locale environment at a given name for one test.
class SystemLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps LC_ALL if it is set, so TearDown can restore it, or unset it if it was absent.
        if (const char* previous = std::getenv("LC_ALL")) saved = previous;
    }
    void TearDown() override {
        if (saved) {
            setenv("LC_ALL", saved->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
        basic::setDecimalSeparator(',');
    }
    std::optional<std::string> saved;
};

TEST_F(SystemLocale, TakesTheSeparatorAndLeavesNumericLocaleC) {
    basic::setDecimalSeparator(',');
    setenv("LC_ALL", "C.UTF-8", 1);
    basic::useSystemDecimalSeparator();
    EXPECT_EQ(basic::decimalSeparator(), '.');
    // The separator comes from the environment's locale, yet the process's LC_NUMERIC is left at
    // "C".
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST_F(SystemLocale, UnknownLocaleKeepsTheSetting) {
    basic::setDecimalSeparator(',');
    // A locale name that cannot be found leaves the separator as it was.
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    basic::useSystemDecimalSeparator();
    EXPECT_EQ(basic::decimalSeparator(), ',');
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

}  // namespace
