#include "platform/basic/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using basic::Integer;

struct ValCase {
    const char* text;
    double expected;
};

TEST(Val, ReadsTheLeadingNumber) {
    const ValCase cases[] = {
        {"", 0},    {"abc", 0},  {" 3.5x", 3.5}, {"1 2", 12},    {"\t-4", -4},     {"- 3", -3}, {"+7", 7},
        {"3,5", 3}, {".5", 0.5}, {"5.", 5},      {"1.2.3", 1.2}, {"--3", 0},       {"3-4", 3},  {"1e3", 1},
        {"-", 0},   {".", 0},    {"12abc", 12},  {"0045", 45},   {" 2 . 5 ", 2.5}, {"-0", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(basic::val(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(Val, CommaVariantTakesCommaAsPoint) {
    const ValCase cases[] = {{"3,5", 3.5}, {" 0,45 ", 0.45}, {"1,2,3", 1.2}, {"7.25", 7.25}, {"x,5", 0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(basic::valComma(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(Val, NeverGivesNegativeZero) { EXPECT_FALSE(std::signbit(basic::val("-0.000"))); }

TEST(Val, NumberTooLargeIsOverflowTooSmallIsZero) {
    EXPECT_THROW(basic::val(std::string(400, '9')), basic::OverflowError);
    EXPECT_EQ(basic::val("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(Val, ForARangeCheckTooLargeIsAnInfinityOfItsSign) {
    const std::string huge(400, '9');
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::string text;
        double expected;
    };
    for (const Case& c : {Case{huge, inf}, Case{"  -" + huge + "abc", -inf}, Case{"+" + huge, inf}, Case{"." + huge, 1},
                          Case{"12,5", 12}, Case{"abc", 0}}) {
        EXPECT_EQ(basic::valOrInfinity(c.text), c.expected) << c.text.substr(0, 12);
    }
    EXPECT_EQ(basic::valCommaOrInfinity("-" + huge + ",5"), -inf);
    EXPECT_EQ(basic::valCommaOrInfinity("12,5"), 12.5);
}

struct RoundCase {
    double value;
    Integer expected;
};

TEST(ToInteger, RoundsHalvesToEven) {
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
    EXPECT_EQ(basic::toInteger(32767LL), 32767);
    EXPECT_EQ(basic::toInteger(-32768LL), -32768);
    EXPECT_THROW(basic::toInteger(32768LL), basic::OverflowError);
    EXPECT_THROW(basic::toInteger(-32769LL), basic::OverflowError);
}

TEST(RoundHalfEven, HasNoSixteenBitLimit) {
    EXPECT_EQ(basic::roundHalfEven(40000.5), 40000);
    EXPECT_EQ(basic::roundHalfEven(40001.5), 40002);
    EXPECT_EQ(basic::roundHalfEven(-40001.5), -40002);
    EXPECT_EQ(basic::roundHalfEven(1e20), 1e20);
    EXPECT_EQ(basic::roundHalfEven(4503599627370495.5), 4503599627370496.0);
}

TEST(IntFloor, GoesDownward) {
    EXPECT_EQ(basic::intFloor(2.9), 2);
    EXPECT_EQ(basic::intFloor(-2.1), -3);
    EXPECT_EQ(basic::intFloor(-2.0), -2);
}

struct BooleanCase {
    const char* text;
    bool expected;
};

TEST(ToBoolean, AcceptsWordsAndNumbers) {
    const BooleanCase cases[] = {
        {"True", true}, {"false", false}, {" TRUE ", true}, {"FaLsE", false}, {"0", false}, {"1", true},
        {"-1", true},   {"2.5", true},    {"0.0", false},   {" 0 ", false},   {".5", true}, {"-0", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(basic::toBoolean(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ToBoolean, RejectsAnythingElse) {
    const char* cases[] = {"", "   ", "abc", "1x", "1,5", "yes", "1 2", ".", "-", "Truex", "1e3"};
    for (const char* text : cases) {
        EXPECT_THROW(basic::toBoolean(text), basic::TypeMismatchError) << '"' << text << '"';
    }
}

TEST(TypeMismatchError, NamesTheOffendingText) {
    try {
        basic::toBoolean("forse");
        FAIL() << "no error";
    } catch (const basic::RuntimeError& error) {
        EXPECT_STREQ(error.what(), "Tipo non corrispondente \"forse\"");
    }
}

}  // namespace
