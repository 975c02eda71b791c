#include "rules/rules_fixture.h"
#include "rules/strength_classes.h"

#include <vector>

using namespace rules;

namespace {

class StrengthClasses : public RulesTest {
protected:
    // The class rounding of the design's final data.
    static DatiFinali corretti() {
        return CorreggiDatiFinali(tables(), state(), {state().rckFinale, state().ACRiferimento}, kClassi);
    }
};

struct FinalCase {
    const char* name;
    basic::Integer norma;
    const char* specimens;
    double kDelta;
    basic::Integer rckFinale;
    basic::Integer expected;
};

// Neither the required strength nor the exposure class governs: only the
// class rounding shows.
TEST_F(StrengthClasses, FinalStrengthRoundsUpToAClassPlusTheMargin) {
    const FinalCase cases[] = {
        {"33 goes up to 35", 1, "Cubici", 3.5, 37, 39},
        {"36 goes up to 37", 1, "Cubici", 3.5, 40, 41},
        {"UNI EN 206: 32 goes up to 37", 2, "Cubici", 3.5, 36, 41},
        {"below 15: the class 20, not 15", 1, "Cubici", 3.5, 9, 24},
        {"above the list: 115", 1, "Cubici", 3.5, 200, 119},
        {"cylinders: cube 37 is cylinder 30, plus 3", 1, "Cilindrici", 2.8, 40, 33},
        // Cube 65 has no cylinder class: the next one up that has (67, 55).
        {"cylinders, cube class 65", 1, "Cilindrici", 2.8, 65, 58},
        {"cylinders, cube class 100", 1, "Cilindrici", 2.8, 100, 93},
    };
    for (const FinalCase& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        session::DesignState& s = state();
        s.TipoNorma = c.norma;
        s.Cubici = c.specimens;
        s.kDelta = c.kDelta;
        s.rckFinale = c.rckFinale;
        s.ACRiferimento = 0.95;
        EXPECT_EQ(corretti().rckFinale, c.expected);
    }
}

TEST_F(StrengthClasses, RatioOfTheClass) {
    struct Case {
        const char* name;
        bool air;
        basic::Integer addition;
        double ratio;
    };
    const Case cases[] = {
        {"class 35 and margin 4 look for 39", false, 0, 0.61},
        {"air: 44 and 5 look for 49", true, 0, 0.51},
        {"silica fume: (35 + 4) / 1.3 on 52.5 R", false, 4, 0.80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        session::DesignState& s = state();
        s.kDelta = 3.5;
        s.rckFinale = 37;
        s.additivoAerante = c.air;
        s.valRiduzioneAerante = c.air ? 20 : 0;
        s.CenereOFumo = c.addition;
        s.ACRiferimento = 0.9;
        const DatiFinali finali = corretti();
        EXPECT_DOUBLE_EQ(finali.ACRiferimento, c.ratio);
        EXPECT_EQ(finali.rckFinale, 39);
    }
}

TEST_F(StrengthClasses, WhatGovernsKeepsItsStrengthOrRatio) {
    session::DesignState& s = state();
    s.kDelta = 3.5;

    // The required strength governs: rckSel + margin whatever the rounding gave.
    s.rckSel = 30;
    s.rckFinale = 48;
    s.ACRcksel = s.ACRiferimento = 0.5;
    DatiFinali finali = corretti();
    EXPECT_EQ(finali.rckFinale, 34);
    EXPECT_DOUBLE_EQ(finali.ACRiferimento, 0.5);

    // The exposure class governs: 48 rounds to 49, and 49 − 5 <= 40 + 4.
    s.ACRcksel = 2;
    s.rckCE = 40;
    s.rckFinale = 48;
    s.valClasseEsposizione = s.accValCE = s.ACRiferimento = 0.5;
    finali = corretti();
    EXPECT_EQ(finali.rckFinale, 44);
    EXPECT_DOUBLE_EQ(finali.ACRiferimento, 0.5);

    // The class ratio is above the one its strength was worked out with:
    // the ratio of the strength class takes over (looks for 49).
    s.accValCE = 0.45;
    s.valClasseEsposizione = s.ACRiferimento = 0.52;
    s.rckFinale = 48;
    finali = corretti();
    EXPECT_EQ(finali.rckFinale, 49);
    EXPECT_DOUBLE_EQ(finali.ACRiferimento, 0.51);
}

// A cylinder design's final strength is a cylinder figure in every branch:
// the required fck or the cylinder strength of the exposure class, plus the
// cylinder margin intM(2.8) = 3, never the cube margin intM(2.8 / 0.8) = 4
// or the class's cube strength.
TEST_F(StrengthClasses, WhatGovernsGivesACylinderDesignCylinderFigures) {
    struct Case {
        const char* name;
        const char* specimens;
        double kDelta;
        bool requiredGoverns;
        basic::Integer rckFinale, expected;
    };
    const Case cases[] = {
        {"required fck 30 + 3", "Cilindrici", 2.8, true, 41, 33},
        {"required Rck 30 + 4", "Cubici", 3.5, true, 41, 34},
        // 44 − 4 = 40 is C32/40: 32 + 3 = 35, and 35 − 5 <= 32 + 3.
        {"class XC4: C32/40, 32 + 3", "Cilindrici", 2.8, false, 44, 35},
        {"class XC4: Rck 40 + 4", "Cubici", 3.5, false, 44, 44},
        // 52 − 4 = 48 goes up to C40/50: 40 + 3 − 5 > 32 + 3, the class of
        // the strength stands with its own ratio.
        {"above the class: C40/50", "Cilindrici", 2.8, false, 52, 43},
        // The class governs only with a margin up to 5 in cube figures. Control
        // B with s = 3,75 gives kDelta 4,2: intM(4,2 / 0,8 = 5,25) = 5, so 50 −
        // 5 = 45 is C35/45, 35 + intM(4,2) = 39, and 39 − 5 <= 32 + 4 gives the
        // class its own minimum, 32 + 4. With kDelta 4,4, intM(5,5) = 6: 51 −
        // 6 = 45 gives 39 again, which stands with the ratio of its class.
        {"cylinder margin 5: the class governs", "Cilindrici", 4.2, false, 50, 36},
        {"cylinder margin 6: the class of the strength", "Cilindrici", 4.4, false, 51, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        session::DesignState& s = state();
        s.Cubici = c.specimens;
        s.kDelta = c.kDelta;
        s.rckSel = 30;
        s.rckCE = 40;
        s.rckFinale = c.rckFinale;
        s.valClasseEsposizione = s.accValCE = 0.5;
        s.ACRcksel = c.requiredGoverns ? 0.5 : 0.6;
        s.ACRiferimento = 0.5;
        EXPECT_EQ(corretti().rckFinale, c.expected);
    }
}

TEST_F(StrengthClasses, NoPointForTheClassTakesOneClassLower) {
    struct Case {
        const char* specimens;
        double kDelta;
        basic::Integer rckFinale, expected;
    };
    const Case cases[] = {
        // 110 − 4 = 106 goes up to 115, beyond the curve: the class below,
        // 105 (cube 105 + 4; cylinder C90/105, 90 + 3, not two classes lower).
        {"Cubici", 3.5, 110, 109},
        {"Cilindrici", 2.8, 110, 93},
        // 106 − 4 = 102 goes up to 105, beyond the curve: the class below,
        // 100, has no cylinder pair, and the pair below it is C80/95, 80 + 3.
        {"Cilindrici", 2.8, 106, 83},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.specimens) + " " + std::to_string(c.rckFinale));
        fresh();
        session::DesignState& s = state();
        s.Cubici = c.specimens;
        s.kDelta = c.kDelta;
        s.ACRcksel = 1.9;
        s.ACRiferimento = 2;
        s.rckFinale = c.rckFinale;
        const DatiFinali finali = corretti();
        EXPECT_EQ(finali.rckFinale, c.expected);
        EXPECT_DOUBLE_EQ(finali.ACRiferimento, 2);
    }
}

TEST_F(StrengthClasses, PlainRoundingAfterFormworkRemoval) {
    struct Case {
        basic::Integer norma, rckFinale, expected;
    };
    const Case cases[] = {{1, 37, 39}, {1, 40, 41}, {2, 36, 41}, {1, 200, 109}, {2, 200, 109}, {1, 3, 3}};
    for (const Case& c : cases) {
        state().TipoNorma = c.norma;
        state().kDelta = 3.5;
        state().rckFinale = c.rckFinale;
        EXPECT_EQ(arrotondaConcem(state(), kClassi), c.expected) << c.norma << " " << c.rckFinale;
    }
    // Cylinders in their own figures: 35 − 3 = 32 is C32/40 and stays (over
    // the cube list it went up to 35); 33 goes up to C35/45.
    state().Cubici = "Cilindrici";
    state().kDelta = 2.8;
    for (const Case& c : {Case{1, 35, 35}, Case{1, 36, 38}, Case{2, 33, 33}}) {
        state().TipoNorma = c.norma;
        state().rckFinale = c.rckFinale;
        EXPECT_EQ(arrotondaConcem(state(), kClassi), c.expected) << "cylinders " << c.norma << " " << c.rckFinale;
    }
}

TEST(ArrotondaClasse, SnapsToTheStrengthList) {
    const std::vector<basic::Integer> lista{15, 20, 25, 30, 37, 45, 50, 55, 60, 67, 75, 85, 95, 105};
    struct Case {
        basic::Integer value;
        basic::Integer upward;
        basic::Integer expected;
    };
    const Case cases[] = {
        {12, 1, 20}, {15, 1, 20}, {20, 1, 20}, {33, 1, 37},   {120, 1, 105}, {0, 1, 0},   {-5, 1, -5},
        {12, 0, 15}, {33, 0, 30}, {30, 0, 30}, {200, 0, 105}, {0, 0, 0},     {-5, 0, -5}, {14, -1, 20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(arrotondaClasse(c.value, lista, c.upward != 0 ? Verso::su : Verso::giu), c.expected)
            << c.value << (c.upward ? " upward" : " downward");
    }
}

TEST(ArrotondaClasse, ShortLists) {
    using Lista = std::vector<basic::Integer>;
    EXPECT_EQ(arrotondaClasse(1, Lista{40}, Verso::su), 40);
    EXPECT_EQ(arrotondaClasse(99, Lista{40}, Verso::giu), 40);
    EXPECT_EQ(arrotondaClasse(22, Lista{20, 25, 30}, Verso::su), 25);
    EXPECT_EQ(arrotondaClasse(22, Lista{20, 25, 30}, Verso::giu), 20);
    EXPECT_EQ(arrotondaClasse(22, Lista{}, Verso::su), 22);
}

TEST(StrengthClassConversion, CubeAndCylinderClasses) {
    EXPECT_EQ(ConvRFck(37, 1, kClassi), 30);
    EXPECT_EQ(ConvRFck(30, 2, kClassi), 37);
    EXPECT_EQ(ConvRFck(115, 1, kClassi), 100);
    EXPECT_EQ(ConvRFck(38, 1, kClassi), 0);
    EXPECT_EQ(ConvRFck(65, 1, kClassi), 0);
    EXPECT_EQ(ConvRFck(30, 3, kClassi), 0);
    // The other specimen's strength: the class pair, else the factor 0.8.
    EXPECT_EQ(fckDiClasse(30), 25);
    EXPECT_EQ(fckDiClasse(38), 30);  // 30,4
    EXPECT_EQ(rckDiClasse(30), 37);
    EXPECT_EQ(rckDiClasse(85), 106);  // 106,25
    EXPECT_EQ(rckDiClasse(27), 34);   // 33,75
    EXPECT_EQ(rckDiClasse(26), 33);   // 32,5: halves up
}

}  // namespace
