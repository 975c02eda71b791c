// Flexural and tensile strength: those of a finished design, and the limit
// (a/c)4 that a required value sets through the compressive strength that
// gives it. The fixture's 28-day curves give (offset − strength) / 100:
// the chosen cement 100, 42.5 N 95, 52.5 R 110.

#include "platform/basic/numbers.h"
#include "rules/flexural_tensile.h"
#include "rules/rules_fixture.h"

#include <string>

using namespace rules;

namespace {

using FlexuralTensile = RulesTest;

TEST_F(FlexuralTensile, FlexuralAndTensileStrength) {
    struct Case {
        const char* specimens;
        basic::Integer rckFinale;
        bool air;
        double flexural, tensile, kt;
    };
    const Case cases[] = {
        {"Cubici", 40, false, 4.42, 2.65, 0.6},     {"Cubici", 40, true, 3.95, 2.37, 0.6},
        {"Cubici", 20, false, 3.13, 1.56, 0.5},     {"Cubici", 21, false, 3.2, 1.92, 0.6},
        {"Cilindrici", 16, false, 3.13, 1.56, 0.5},  // R = 20
        {"Cilindrici", 17, false, 3.22, 1.93, 0.6},  // R = 21.25
    };
    for (const Case& c : cases) {
        session::DesignState& s = state();
        s.Aggregato = "Naturale";
        s.Cubici = c.specimens;
        s.rckFinale = c.rckFinale;
        s.additivoAerante = c.air;
        s.valRiduzioneAerante = c.air ? 20 : 0;
        const ResistenzeFlessione r = resistenzeFlessioneTrazione(s, s.rckFinale);
        SCOPED_TRACE(std::string(c.specimens) + " " + std::to_string(c.rckFinale) + (c.air ? " air" : ""));
        EXPECT_DOUBLE_EQ(r.Kf, 0.7);
        EXPECT_DOUBLE_EQ(r.rckFlessioneFinale, c.flexural);
        EXPECT_DOUBLE_EQ(r.rckTrazioneFinale, c.tensile);
        EXPECT_DOUBLE_EQ(r.kt, c.kt);
    }

    // Crushed aggregate, and a type that is neither keeps the factor.
    session::DesignState& s = state();
    s.additivoAerante = false;
    s.Cubici = "Cubici";
    s.rckFinale = 40;
    s.Aggregato = "Frantumato";
    const ResistenzeFlessione frantumato = resistenzeFlessioneTrazione(s, s.rckFinale);
    EXPECT_DOUBLE_EQ(frantumato.Kf, 0.8);
    EXPECT_DOUBLE_EQ(frantumato.rckFlessioneFinale, 5.05);
    s.Kf = frantumato.Kf;
    s.Aggregato = "";
    EXPECT_DOUBLE_EQ(resistenzeFlessioneTrazione(s, s.rckFinale).Kf, 0.8);
}

TEST_F(FlexuralTensile, FlexuralLimit) {
    struct Case {
        const char* answer;
        double Kf;
        basic::Integer addition;
        bool air;
        basic::Integer rckrif;
        double limit;
    };
    const Case cases[] = {
        // 4.5² / 0.7² = 41.33: looks for 41 on the chosen cement.
        {"4,5", 0.7, 0, false, 41, 0.59},
        // Raised for air: 51.66 gives 52.
        {"4,5", 0.7, 0, true, 41, 0.48},
        {"4.5", 0.7, 1, false, 41, 0.54},
        // 4.85² / 0.49 = 48: (48 + 4) / 1.3 = 40 on 52.5 R.
        {"4,85", 0.7, 4, false, 48, 0.70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " addition " + std::to_string(c.addition) + (c.air ? " air" : ""));
        fresh();
        session::DesignState& s = state();
        s.FormResponse = c.answer;
        s.Kf = c.Kf;
        s.CenereOFumo = c.addition;
        s.additivoAerante = c.air;
        s.valRiduzioneAerante = c.air ? 20 : 0;
        const LimiteFlesTraz limite = limiteFlessione(tables(), s, basic::valComma(c.answer));
        EXPECT_EQ(limite.rckrif, c.rckrif);
        EXPECT_DOUBLE_EQ(limite.ACFlesTraz, c.limit);
    }
}

TEST_F(FlexuralTensile, FlexuralStrengthBeyondTheCurveTakesItsLowestRatio) {
    session::DesignState& s = state();
    s.Kf = 0.7;
    EXPECT_DOUBLE_EQ(limiteFlessione(tables(), s, 8).ACFlesTraz, 0.2);
}

// (2,5 / 0,6 / 0,7)² = 35,43: rckrif 35, looked up on the curve of the
// addition (silica fume of type 4: (35 + 4) / 1.3 = 30 on 52.5 R), or
// raised for air (44,29) on the chosen cement.
TEST_F(FlexuralTensile, TensileLimit) {
    struct Case {
        basic::Integer addition;
        bool air;
        double limit;
    };
    const Case cases[] = {
        {0, false, 0.65},
        {0, true, 0.56},
        {1, false, 0.6},
        {4, false, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("addition " + std::to_string(c.addition) + (c.air ? " air" : ""));
        fresh();
        session::DesignState& s = state();
        s.Kf = 0.7;
        s.kt = 0.6;
        s.CenereOFumo = c.addition;
        s.additivoAerante = c.air;
        s.valRiduzioneAerante = c.air ? 20 : 0;
        const LimiteFlesTraz limite = limiteTrazione(tables(), s, 2.5);
        EXPECT_EQ(limite.rckrif, 35);
        EXPECT_DOUBLE_EQ(limite.ACFlesTraz, c.limit);
    }
}

// (76,025 / 0,6 / 0,7)² = 32765,3 is still a 16-bit strength, above the
// curve (its lowest ratio); with silica fume of type 4 the 4 added to it
// is not.
TEST_F(FlexuralTensile, TensileStrengthInSixteenBits) {
    session::DesignState& s = state();
    s.Kf = 0.7;
    s.kt = 0.6;
    s.CenereOFumo = 1;
    EXPECT_EQ(limiteTrazione(tables(), s, 76.025).rckrif, 32765);
    EXPECT_DOUBLE_EQ(limiteTrazione(tables(), s, 76.025).ACFlesTraz, 0.2);
    s.CenereOFumo = 4;
    EXPECT_THROW(limiteTrazione(tables(), s, 76.025), basic::OverflowError);
    s.CenereOFumo = 1;
    EXPECT_THROW(limiteTrazione(tables(), s, 100), basic::OverflowError);  // 56689
}

}  // namespace
