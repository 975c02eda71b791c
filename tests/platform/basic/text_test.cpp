/*
 * Tests the basic text helpers: consuming tokens from the front of a string, splitting at the
 * first separator, taking the smaller value, trimming ASCII and Unicode blanks, upper-casing ASCII
 * and accented Latin letters, replacing every occurrence, and counting UTF-8 characters. Each test
 * builds its own input, so they can run in any order.
 */
#include "platform/basic/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EstraiElemento, TakesTheFirstTokenOnlyWhenSeparated) {
    std::string classes = "XC4+XF3";
    EXPECT_EQ(basic::estraiElemento(classes, "+"), "XC4");
    EXPECT_EQ(classes, "XF3");
    // With no separator left, the result is empty and the text is left as it was, so "XF3" is
    // never taken as a final token.
    EXPECT_EQ(basic::estraiElemento(classes, "+"), "");
    EXPECT_EQ(classes, "XF3");

    std::string numbers = "0.45;0.5;";
    EXPECT_EQ(basic::estraiElemento(numbers, ";"), "0.45");
    EXPECT_EQ(basic::estraiElemento(numbers, ";"), "0.5");
    // After "0.45;0.5;" gives up both numbers, the empty remainder yields "" and stays "".
    EXPECT_EQ(basic::estraiElemento(numbers, ";"), "");
    EXPECT_EQ(numbers, "");
}

TEST(EstraiElemento, LongSeparatorAndLeadingSeparator) {
    std::string s = "ab<>cd<>";
    EXPECT_EQ(basic::estraiElemento(s, "<>"), "ab");
    EXPECT_EQ(s, "cd<>");
    // A separator at the very start yields an empty token and drops only that separator, so "+X"
    // leaves "X".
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
    // With no separator, the left part is the whole text and the right part is empty. A separator
    // at the very start leaves the left part as the whole text ("=value"), while the right part
    // still drops it.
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

TEST(Trim, RemovesBlanksAtTheEndsOnly) {
    EXPECT_EQ(basic::trim("  a b  "), "a b");
    EXPECT_EQ(basic::trim("   "), "");
    EXPECT_EQ(basic::trim("\tx\t"), "x");
}

// Every kind of white space, as UTF-8 text brings it, is a blank around a
// text, one kind or several mixed; inside the text it stays.
TEST(Trim, BlanksOfEveryKind) {
    const std::string blanks[] = {
        " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\xC2\x85", "\u00A0", "\u1680",
        "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",   "\u2007", "\u2008",
        "\u2009", "\u200A", "\u200B", "\u2028", "\u2029", "\u202F", "\u205F",   "\u3000", "\uFEFF",
    };
    for (const std::string& b : blanks) {
        SCOPED_TRACE(testing::PrintToString(b));
        // Mixed runs at both ends go, including the doubled one at the end, while the blank
        // between "a" and "b" stays.
        EXPECT_EQ(basic::trim(b + "a" + b + "b" + b + b), "a" + b + "b");
        EXPECT_EQ(basic::trim(b), "");
        EXPECT_EQ(basic::blankAt(b + "a", 0), b.size());
        // blankBefore takes an end offset and measures the blank ending there: for "a" plus a
        // 3-byte blank, offset 4 gives 3.
        EXPECT_EQ(basic::blankBefore("a" + b, b.size() + 1), b.size());
    }
    EXPECT_EQ(basic::trim("\u00A0\t\u3000 ponte\u2009\u00A0"), "ponte");
}

// Letters, signs and the other invisible characters are no blanks, nor are
// bytes that end a text in the middle of a character.
TEST(Trim, KeepsWhatIsNoBlank) {
    // This list also holds cut-off multi-byte sequences and lone continuation bytes, which must
    // measure as 0.
    const std::string kept[] = {
        "\u00A1",   "\u00E9", "\u167F", "\u1681", "\u200C", "\u200D",   "\u2030",
        "\u205E",   "\u2060", "\u3001", "\uFEFE", "\xC2",   "\xE2\x80", "\xE3\x80",
        "\xEF\xBB", "\xA0",   "\x80",   "\x85",   "_",      "0",        "\x7F",
    };
    for (const std::string& k : kept) {
        SCOPED_TRACE(testing::PrintToString(k));
        EXPECT_EQ(basic::trim(k + "a" + k), k + "a" + k);
        EXPECT_EQ(basic::trim(" " + k + " "), k);
        EXPECT_EQ(basic::blankAt(k, 0), 0U);
        EXPECT_EQ(basic::blankBefore(k, k.size()), 0U);
    }
}

TEST(Upper, AsciiAndLatinLetters) {
    EXPECT_EQ(basic::upper("xc2+xf3"), "XC2+XF3");
    EXPECT_EQ(basic::upper("àèéìòù"), "ÀÈÉÌÒÙ");
    // The ÷ sign is no letter, so it passes unchanged.
    EXPECT_EQ(basic::upper("perché ÷ ç"), "PERCHÉ ÷ Ç");
    EXPECT_EQ(basic::upper("ÀÉ 12"), "ÀÉ 12");
}

TEST(ReplaceAll, ReplacesEveryOccurrence) {
    EXPECT_EQ(basic::replaceAll("0,45 , 1,5", ",", "."), "0.45 . 1.5");
    // Inserted text is not scanned again, so "aaa" becomes six a's rather than looping.
    EXPECT_EQ(basic::replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(basic::replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(basic::replaceAll("a\rb", "\r", "\n"), "a\nb");
}

TEST(CharacterCount, CountsCharactersNotBytes) {
    EXPECT_EQ(basic::characterCount(""), 0u);
    EXPECT_EQ(basic::characterCount("Mix 30"), 6u);
    // Here é and ÷ take 2 bytes each and € takes 3, so 14 bytes make 10 characters.
    EXPECT_EQ(basic::characterCount("perché ÷ €"), 10u);
    // The four-byte sequence counts as one character, so 6 bytes give 3.
    EXPECT_EQ(basic::characterCount("a\xF0\x9F\x98\x80"
                                    "b"),
              3u);
}

}  // namespace
