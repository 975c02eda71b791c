#include "rules/reference_lookup.h"
#include "rules/rules_fixture.h"
#include "rules/strength_curves.h"

using namespace rules;

namespace {

using StrengthCurves = RulesTest;

TEST(Rounding, IntMHalvesToEvenAndOverflows) {
    EXPECT_EQ(intM(2.5), 2);
    EXPECT_EQ(intM(3.5), 4);
    EXPECT_EQ(intM(-2.5), -2);
    EXPECT_EQ(intM(41.33), 41);
    EXPECT_THROW(intM(40000), basic::OverflowError);
    // Decimal figures round where their digits say, not where binary noise puts them.
    EXPECT_EQ(intM(2.8 / 0.8), 4);
    EXPECT_EQ(arrotonda(0.55 * 10), 6);
    EXPECT_EQ(tronca(0.4 * 60 * 1.2 * 10), 288);
    EXPECT_EQ(tronca(7 * 0.7 * 100), 490);
    EXPECT_EQ(tronca(-0.5), -1);
}

// With entrained air the product rckMax × (100 − loss) is a 16-bit whole
// number: 70 × 80 = 5600, 45 × 93 = 4185; 400 × 90 = 36000 overflows.
TEST_F(StrengthCurves, RckMaxLoweredForAirInSixteenBits) {
    session::DesignState& s = state();
    s.rckMax = 70;
    EXPECT_DOUBLE_EQ(rckMaxConAria(s), 70);
    s.additivoAerante = true;
    s.valRiduzioneAerante = 20;
    EXPECT_DOUBLE_EQ(rckMaxConAria(s), 56);
    s.rckMax = 45;
    s.valRiduzioneAerante = 7;
    EXPECT_DOUBLE_EQ(rckMaxConAria(s), 41.85);
    s.rckMax = 400;
    s.valRiduzioneAerante = 10;
    EXPECT_THROW(rckMaxConAria(s), basic::OverflowError);
}

TEST_F(StrengthCurves, RatioOfAStrength) {
    struct Case {
        double strength, ceiling, margin;
        const char* cls;
        double ratio;
    };
    const Case cases[] = {
        {30, 2, 3.5, "42.5 R", 0.66},     // looks for 34: the margin rounds to 4
        {30, 2, 2.5, "42.5 R", 0.68},     // looks for 32: 2.5 rounds to 2
        {30, 0.45, 3.5, "42.5 R", 0.45},  // never above the ceiling
        {95, 2, 0, "42.5 R", 2},          // no point reaches it: the ceiling
        {95, 0.5, 0, "42.5 R", 0.5},     {50, 2, 0, "52.5 R", 0.60},
        {37.6, 2, 0, "42.5 R", 0.62},  // strength + margin rounded again
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(calcolaACDaRck(tables(), c.strength, c.ceiling, "GEN", c.cls, c.margin, 28), c.ratio)
            << c.strength << " + " << c.margin << " on " << c.cls;
    }
}

TEST_F(StrengthCurves, ARequirementAboveTheCurveTakesItsLowestRatio) {
    struct Case {
        double strength, margin;
        const char* cls;
        double ratio;
    };
    const Case cases[] = {
        {30, 3.5, "42.5 R", 0.66},  // on the curve: as the plain look-up
        {95, 0, "42.5 R", 0.2},     // above every point: the strongest one, never "no limit"
        {79, 3.5, "42.5 R", 0.2},   // 83: just above the top (80 at 0.20)
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(calcolaACRequisito(tables(), c.strength, "GEN", c.cls, c.margin, 28), c.ratio) << c.strength;
    EXPECT_THROW(calcolaACRequisito(tables(), 30, "GEN", "99.9 X", 0, 28), DatoMancante);

    state().CemGen = "GEN";
    state().codCemento = "42.5 R";
    EXPECT_DOUBLE_EQ(acCementoScelto(tables(), state(), 95), 0.2);
}

TEST_F(StrengthCurves, StrengthOfARatio) {
    struct Case {
        double ratio, margin;
        bool air;
        basic::Integer days;
        double strength;
    };
    const Case cases[] = {
        {0.45, 0, false, 28, 55},   {0.455, 0, false, 28, 54},  // the first point at or above the ratio
        {0.45, 3.5, false, 28, 51}, {0.45, 0, true, 28, 44},    // 0.8 × 55 + 0.5 = 44.5, halves to even
        {0.30, 0, true, 28, 56},                                // 0.8 × 70 + 0.5 = 56.5
        {0.30, 0, false, 3, 40},    {0.90, 0, false, 28, 0},    // no point: 0 less the margin
        {0.90, 2.5, false, 28, -2}, {0.90, 0, true, 28, 0},
    };
    for (const Case& c : cases) {
        state().additivoAerante = c.air;
        state().valRiduzioneAerante = c.air ? 20 : 0;
        EXPECT_DOUBLE_EQ(calcolaRckDaAC(tables(), c.ratio, "GEN", "42.5 R", c.margin, c.days, perditaAria(state())),
                         c.strength)
            << c.ratio << " air " << c.air << " days " << c.days;
    }
}

TEST_F(StrengthCurves, EmptyCurveFieldIsReportedByTableAndKey) {
    sql("INSERT INTO tpCemento VALUES ('GEN', '32.5 R', 28, 0.5, NULL)");
    try {
        calcolaRckDaAC(tables(), 0.5, "GEN", "32.5 R", 0, 28, perditaAria(state()));
        FAIL() << "no error";
    } catch (const DatoMancante& e) {
        EXPECT_NE(std::string(e.what()).find("tpCemento"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("32.5 R"), std::string::npos) << e.what();
    }
}

TEST_F(StrengthCurves, GoverningRatioIsTheLeastLimit) {
    struct Case {
        double exposure, steam, strength, impermeable, flexural, removal, governing;
    };
    const Case cases[] = {
        {2, 2, 2, 2, 2, 2, 2},
        {2, 2, 2, 0.55, 2, 2, 0.55},
        {0.5, 0.45, 0.6, 0.55, 0.48, 2, 0.45},
        {0.5, 2, 2, 2, 2, 0.42, 0.42},
        // A limit of 0 or below is no limit.
        {0, 2, 0.6, 2, 2, 2, 0.6},
        {0.5, -1, 2, 0, 2, 2, 0.5},
        {0, 0, 0, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        session::DesignState& s = state();
        s.ACRiferimento = 0.3;  // plays no part
        s.valClasseEsposizione = c.exposure;
        s.ACRiferimentoVap = c.steam;
        s.ACRcksel = c.strength;
        s.ACImpermeabile = c.impermeable;
        s.ACFlesTraz = c.flexural;
        s.rapACScassero = c.removal;
        EXPECT_DOUBLE_EQ(calcolaAc(s), c.governing);
    }
}

TEST_F(StrengthCurves, RatioOfTheFinalStrength) {
    struct Case {
        basic::Integer addition;
        basic::Integer rckFinale;
        double governing, ratio;
    };
    const Case cases[] = {
        {4, 65, 2, 0.60},   // 65 / 1.3 = 50 on 52.5 R
        {0, 45, 2, 0.55},   // the chosen cement
        {1, 45, 2, 0.50},   // 42.5 N
        {2, 45, 0.4, 0.4},  // never above the ratio governing
        {0, 95, 0.5, 0.5},  // no point: unchanged
    };
    for (const Case& c : cases) {
        state().CenereOFumo = c.addition;
        state().rckFinale = c.rckFinale;
        state().ACRiferimento = c.governing;
        EXPECT_DOUBLE_EQ(calcolaACDaFin(tables(), state()), c.ratio) << c.addition << " " << c.rckFinale;
    }
}

TEST_F(StrengthCurves, AirLossCannotDivideByZero) {
    EXPECT_DOUBLE_EQ(perAria(40, 20), 50);
    EXPECT_THROW(perAria(40, 100), basic::RuntimeError);
}

}  // namespace
