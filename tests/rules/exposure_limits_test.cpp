#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "rules/exposure_limits.h"

using namespace rules;

namespace {

struct ClassCase {
    const char* cls;
    basic::Integer norma;
    basic::Integer rck;
    double ac;
};

TEST(ExposureLimits, SimpleAndCombinedClasses) {
    const ClassCase cases[] = {
        {"XC1", 1, 30, 0.60},
        {"XC1", 2, 25, 0.65},
        {"XC1", 3, 0, 0},
        {"XD2", 2, 37, 0.55},
        {"XF3", 2, 37, 0.50},
        {"XA3", 1, 45, 0.45},
        {"X0", 1, 0, 0},
        {"xc1", 1, 0, 0},
        {" XC1", 1, 0, 0},
        {"", 1, 0, 0},
        // Air-entrained pairs: the freeze-thaw class alone.
        {"XC4+XF3", 1, 30, 0.50},
        {"XC4+XF3", 2, 30, 0.50},
        {"XF3+XS1", 1, 40, 0.50},
        {"XC4+XF4", 1, 35, 0.45},
        // Other combinations: the stricter part, always by UNI 11104.
        {"XC4+XA1", 1, 40, 0.50},
        {"XD2+XF1", 2, 40, 0.50},
        {"XA2+XC4+XF3", 1, 40, 0.50},
        {"XC2+XZ9", 1, 30, 0},
        {"XA3 + protezione antiacidi", 1, 45, 0.45},
        {"XF3+XA3 + protezione antiacidi", 2, 45, 0.45},
        // Never built by the wizard; must still end.
        {"+XC4", 1, 40, 0},
        {"+", 1, 0, 0},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " norma " + std::to_string(c.norma));
        EXPECT_EQ(rckDaClasse(c.cls, c.norma), c.rck);
        EXPECT_DOUBLE_EQ(acDaClasse(c.cls, c.norma), c.ac);
    }
}

// The limits of every simple class under both standards, typed from the
// standards' tables: minimum cube strength and maximum w/c.
TEST(ExposureLimits, WholeTableOfBothStandards) {
    struct Row {
        const char* cls;
        basic::Integer rck11104, rck206;
        double ac11104, ac206;
    };
    const Row table[] = {
        {"XC1", 30, 25, 0.60, 0.65}, {"XC2", 30, 30, 0.60, 0.60}, {"XC3", 35, 37, 0.55, 0.55},
        {"XC4", 40, 37, 0.50, 0.50}, {"XD1", 35, 37, 0.55, 0.55}, {"XD2", 40, 37, 0.50, 0.55},
        {"XD3", 45, 45, 0.45, 0.45}, {"XS1", 40, 37, 0.50, 0.50}, {"XS2", 45, 45, 0.45, 0.45},
        {"XS3", 45, 45, 0.45, 0.45}, {"XF1", 40, 37, 0.50, 0.55}, {"XF2", 30, 30, 0.50, 0.55},
        {"XF3", 30, 37, 0.50, 0.50}, {"XF4", 35, 37, 0.45, 0.45}, {"XA1", 35, 37, 0.55, 0.55},
        {"XA2", 40, 37, 0.50, 0.50}, {"XA3", 45, 45, 0.45, 0.45},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.cls);
        EXPECT_EQ(rckDaClasse(r.cls, 1), r.rck11104);
        EXPECT_EQ(rckDaClasse(r.cls, 2), r.rck206);
        EXPECT_DOUBLE_EQ(acDaClasse(r.cls, 1), r.ac11104);
        EXPECT_DOUBLE_EQ(acDaClasse(r.cls, 2), r.ac206);
    }
}

TEST(ExposureLimits, FreezeThawPairsAreExactlyTheEight) {
    for (const char* pair : {"XC2+XF3", "XC4+XF3", "XS1+XF3", "XF3+XS1", "XC2+XF4", "XC4+XF4", "XS1+XF4", "XF4+XS1"}) {
        EXPECT_TRUE(controllaClasseGelo(pair)) << pair;
    }
    for (const char* other : {"XF3+XC2", "XC4+XF1", "XF3", "xc4+xf3", "XA2+XC4+XF3"}) {
        EXPECT_FALSE(controllaClasseGelo(other)) << other;
    }
}

TEST(ExposureLimits, AggressiveAgentTexts) {
    struct Case {
        const char* list;
        const char* separator;
        const char* text;
    };
    const Case cases[] = {
        {"2;8;", "\r", "Solfati: 200- 600 mg/l\rpH: < 4.0"},
        {"1;17;", " / ", "Acqua normale / Magnesio: > 3000 mg/l"},
        {"", "\r", ""},
        {"5", "\r", ""},
        {"3;5", "\r", "Solfati: 601- 3000 mg/l"},
        // A number outside 1-17 names no agent.
        {"0;18;2;", "\r", "Solfati: 200- 600 mg/l"},
        {"99;", "\r", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(descriviAgentiAggressivi(c.list, c.separator), c.text) << c.list;
    }
}

// The agents back from their texts, one a line: each text names its number.
TEST(ExposureLimits, AggressiveAgentsFromTheirTexts) {
    struct Case {
        const char* text;
        std::optional<std::string> list;
    };
    const Case cases[] = {
        {"Solfati: 200- 600 mg/l\rpH: < 4.0", "2;8;"},
        {"Magnesio: > 3000 mg/l\rAcqua normale", "17;1;"},
        {"", ""},
        // The last line ends the text; an empty line before it is no agent.
        {"Acqua normale\r", "1;"},
        {"\rAcqua normale", std::nullopt},
        {"Acqua normale\rAcqua", std::nullopt},
        {"acqua normale", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(agentiDaTesti(c.text), c.list) << c.text;
}

TEST(ExposureLimits, ClassOfAggressiveAgents) {
    struct Case {
        const char* list;
        const char* cls;
    };
    const Case cases[] = {
        {"", ""},
        {"1;", "XC2"},
        {"1;2;", "XA1"},
        {"2;5;", "XA2"},
        {"3;6;", "XA3"},
        {"2;3;", "XA2"},
        {"4;1;", "XA3"},
        {"8;2;", "XA3+"},
        {"2;8;3;", "XA3+"},
        // A trailing number without ";" ends the scan instead of looping.
        {"2;5", "XA1"},
        {"7", ""},
        // Numbers that name no agent change nothing.
        {"0;18;2;", "XA1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(classeDaAgenti(c.list), c.cls) << c.list;
    }
}

}  // namespace
