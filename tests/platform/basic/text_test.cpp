#include "platform/basic/text.h"

#include <gtest/gtest.h>

namespace {

TEST(EstraiElemento, TakesTheFirstTokenOnlyWhenSeparated) {
    std::string classes = "XC4+XF3";
    EXPECT_EQ(basic::estraiElemento(classes, "+"), "XC4");
    EXPECT_EQ(classes, "XF3");
    EXPECT_EQ(basic::estraiElemento(classes, "+"), "");
    EXPECT_EQ(classes, "XF3");

    std::string numbers = "0.45;0.5;";
    EXPECT_EQ(basic::estraiElemento(numbers, ";"), "0.45");
    EXPECT_EQ(basic::estraiElemento(numbers, ";"), "0.5");
    EXPECT_EQ(basic::estraiElemento(numbers, ";"), "");
    EXPECT_EQ(numbers, "");
}

TEST(EstraiElemento, LongSeparatorAndLeadingSeparator) {
    std::string s = "ab<>cd<>";
    EXPECT_EQ(basic::estraiElemento(s, "<>"), "ab");
    EXPECT_EQ(s, "cd<>");
    std::string lead = "+X";
    EXPECT_EQ(basic::estraiElemento(lead, "+"), "");
    EXPECT_EQ(lead, "X");
}

struct PartCase {
    const char* s;
    const char* sep;
    const char* left;
    const char* right;
};

TEST(ParteSinistraDestra, SplitAtTheFirstSeparator) {
    const PartCase cases[] = {
        {"PATH=/home/u/", "=", "PATH", "/home/u/"},
        {"DB=a=b", "=", "DB", "a=b"},
        {"=value", "=", "=value", "value"},
        {"KEY=", "=", "KEY", ""},
        {"no separator", "=", "no separator", ""},
        {"", "=", "", ""},
        {"a::b", "::", "a", "b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(basic::parteSinistra(c.s, c.sep), c.left) << c.s;
        EXPECT_EQ(basic::parteDestra(c.s, c.sep), c.right) << c.s;
    }
}

TEST(MinimaMaxima, ValoreMinoreTakesTheSmaller) {
    EXPECT_EQ(basic::valoreMinore(3, 2.5), 2.5);
    EXPECT_EQ(basic::valoreMinore(2.5, 3), 2.5);
}

TEST(Trim, RemovesSpacesOnly) {
    EXPECT_EQ(basic::trim("  a b  "), "a b");
    EXPECT_EQ(basic::trim("   "), "");
    EXPECT_EQ(basic::trim("\tx\t"), "\tx\t");
}

TEST(Upper, AsciiAndLatinLetters) {
    EXPECT_EQ(basic::upper("xc2+xf3"), "XC2+XF3");
    EXPECT_EQ(basic::upper("àèéìòù"), "ÀÈÉÌÒÙ");
    EXPECT_EQ(basic::upper("perché ÷ ç"), "PERCHÉ ÷ Ç");
    EXPECT_EQ(basic::upper("ÀÉ 12"), "ÀÉ 12");
}

TEST(ReplaceAll, ReplacesEveryOccurrence) {
    EXPECT_EQ(basic::replaceAll("0,45 , 1,5", ",", "."), "0.45 . 1.5");
    EXPECT_EQ(basic::replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(basic::replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(basic::replaceAll("a\rb", "\r", "\n"), "a\nb");
}

TEST(CharacterCount, CountsCharactersNotBytes) {
    EXPECT_EQ(basic::characterCount(""), 0u);
    EXPECT_EQ(basic::characterCount("Mix 30"), 6u);
    EXPECT_EQ(basic::characterCount("perché ÷ €"), 10u);
    EXPECT_EQ(basic::characterCount("a\xF0\x9F\x98\x80"
                                    "b"),
              3u);
}

}  // namespace
