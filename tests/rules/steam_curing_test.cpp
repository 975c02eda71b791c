// Steam curing: the largest strength each steam question accepts and what
// an answer sets. The chosen cement's 28-day curve of the fixture gives
// (100 − strength) / 100.

#include "rules/rules_fixture.h"
#include "rules/steam_curing.h"

#include <string>

using namespace rules;

namespace {

using SteamCuring = RulesTest;

TEST_F(SteamCuring, LargestStrengthAskedAtAnAge) {
    struct Case {
        const char* specimens;
        bool air;
        basic::Integer rckMax, percentuale, massimo;
    };
    // Cubes without air give rckMax × percentuale / 100, so 70 × 60 / 100 = 42. Cylinders take
    // that cube figure, after any air loss, times 0.8: 42 becomes 33,6 and the air case's 34
    // becomes 27,2.
    const Case cases[] = {
        {"Cubici", false, 70, 60, 42},    {"Cilindrici", false, 70, 60, 34},  // 33,6
        {"Cubici", true, 70, 60, 34},                                         // 56 × 0,6 = 33,6
        {"Cilindrici", true, 70, 60, 27},                                     // 34 × 0,8 = 27,2
        {"Cubici", false, 45, 50, 22},                                        // 22,5: the even 22
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.specimens) + (c.air ? " air " : " ") + std::to_string(c.rckMax));
        session::DesignState& s = state();
        s.Cubici = c.specimens;
        s.additivoAerante = c.air;
        // A 20 % loss lowers rckMax 70 to the 56 that the air cases start from.
        s.valRiduzioneAerante = c.air ? 20 : 0;
        s.rckMax = c.rckMax;
        EXPECT_EQ(massimoVapore(s, c.percentuale), c.massimo);
    }
}

TEST_F(SteamCuring, AnAnswerSetsThe28DayStrengthItNeedsAndItsLimit) {
    struct Case {
        const char* name;
        const char* specimens;
        bool air;
        basic::Integer rckVapore;  // the largest asked before
        double richiesta;
        basic::Integer percentuale;
        basic::Integer rckVaporeDopo, rckrif;
        double limite;
    };
    // Each limit is (100 − s) / 100 for the strength s looked up: 48 gives 0.52, 60 gives 0.4, and
    // the 84 case reads 70, giving 0.3.
    const Case cases[] = {
        {"24 at 50 %", "Cubici", false, 0, 24, 50, 24, 48, 0.52},
        {"a cylinder 24 is a cube 30", "Cilindrici", false, 0, 24, 50, 30, 60, 0.4},
        {"the largest asked so far", "Cubici", false, 30, 24, 50, 30, 60, 0.4},
        // 48 raised for air: 60.
        {"air", "Cubici", true, 0, 24, 50, 24, 48, 0.4},
        // 84 is beyond the cement's 70.
        {"capped at rckMax", "Cubici", false, 0, 42, 50, 42, 84, 0.3},
        // 2400 / 64 = 37,5: the even 38.
        {"halves to even", "Cubici", false, 0, 24, 64, 24, 38, 0.62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session::DesignState& s = state();
        s.Cubici = c.specimens;
        s.additivoAerante = c.air;
        s.valRiduzioneAerante = c.air ? 20 : 0;
        s.rckMax = 70;
        // The answer keeps the larger of this and the new request in cube figures, so 30 beats 24
        // and a cylinder 24 becomes 30.
        s.rckVapore = c.rckVapore;
        // rckrif is the kept strength × 100 / percentuale, so 24 × 100 / 50 = 48. The air loss
        // then raises only the strength looked up, not rckrif.
        const LimiteVapore limite = limiteVapore(tables(), s, c.richiesta, c.percentuale);
        EXPECT_EQ(limite.rckVapore, c.rckVaporeDopo);
        EXPECT_EQ(limite.rckrif, c.rckrif);
        EXPECT_DOUBLE_EQ(limite.limite, c.limite);
    }
}

}  // namespace
