// Formwork removal: the accelerator's factor, the largest strength reached
// at removal in the warm and the cooler bands, the strength required taken
// in cubes, and the strength the standard curve must show for it, with its
// ratio limit. The
// fixture's curves at 3 days give 58 − 60 × ratio ("42.5 R", 40 at 0,30)
// and 70 − 60 × ratio ("52.5 R").

#include "rules/formwork_removal.h"
#include "rules/rules_fixture.h"

#include <string>

using namespace rules;

namespace {

class FormworkRemoval : public RulesTest {
protected:
    // Removal at 3 days in a band of the given development.
    static session::DesignState& alDisarmo(basic::Integer sviluppo, double accelerante) {
        session::DesignState& s = state();
        s.ggScassero = 3;
        s.varTempScassero = sviluppo;
        s.valGiornAddiScassero = accelerante;
        return s;
    }
    static void conAria(bool aria) {
        state().additivoAerante = aria;
        state().valRiduzioneAerante = aria ? 20 : 0;
    }
};

TEST(AcceleratorFactor, ByTheRemovalAge) {
    struct Case {
        bool additivo;
        basic::Integer giorni;
        double fattore;
    };
    const Case cases[] = {
        {true, 1, 1.4}, {true, 3, 1.2}, {true, 7, 1.1}, {true, 0, 1},
        {true, 28, 1},  {false, 1, 1},  {false, 3, 1},  {false, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.giorni) + (c.additivo ? " with" : " without"));
        EXPECT_EQ(fattoreAccelerante(c.additivo, c.giorni), c.fattore);
    }
}

// The strength typed for removal is a cube strength for the removal limit:
// a cylinder's divided by 0,8.
TEST(FormworkRemovalStrength, TypedInCylindersIsTakenInCubes) {
    EXPECT_EQ(rckScasseroInCubi(20, session::Provini::cubi), 20);
    EXPECT_DOUBLE_EQ(rckScasseroInCubi(20, session::Provini::cilindri), 25);
    EXPECT_DOUBLE_EQ(rckScasseroInCubi(18, session::Provini::cilindri), 22.5);
    EXPECT_DOUBLE_EQ(rckScasseroInCubi(20, session::Provini::nonIndicati), 25);
}

// A bound at removal: the specimens, the accelerator's factor, entrained
// air (20 %) or none, and the bound expected.
struct BoundCase {
    const char* name;
    const char* specimens;
    double accelerator;
    bool air;
    double expected;
};

TEST_F(FormworkRemoval, StrengthReachableAtFormworkRemoval) {
    const BoundCase cases[] = {
        {"40 at 3 days, 60 %", "Cubici", 1, false, 24},
        {"cylinders", "Cilindrici", 1, false, 19.2},
        // The accelerator multiplies: 40 / 100 × 60 × 1.2 = 28.8.
        {"accelerator", "Cubici", 1.2, false, 29},
        // The look-up lowers 40 to 32 for air; 19.2 × 0.8 = 15.36.
        {"air", "Cubici", 1, true, 15},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        session::DesignState& s = state();
        s.Cubici = c.specimens;
        s.ggScassero = 3;
        s.varTempScassero = 60;
        s.valGiornAddiScassero = c.accelerator;
        s.additivoAerante = c.air;
        s.valRiduzioneAerante = c.air ? 20 : 0;
        EXPECT_DOUBLE_EQ(MaxScassero(tables(), s), c.expected);
    }
}

// The cooler bands cut the one decimal to the whole before the air lowers
// it, where the warm bands round: 40 / 100 × 70 × 1.2 = 33.6 gives 33.
TEST_F(FormworkRemoval, TheCoolerBandsCutTheirBoundToTheWhole) {
    const BoundCase cases[] = {
        {"no accelerator: 28.0", "Cubici", 1, false, 28},
        {"accelerator: 33.6", "Cubici", 1.2, false, 33},
        {"cylinders: 33 × 0.8", "Cilindrici", 1.2, false, 26.4},
        // 32 / 100 × 70 × 1.2 = 26.88, cut to 26.8, then 26; 26 × 0.8 = 20.8.
        {"air", "Cubici", 1.2, true, 21},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        session::DesignState& s = alDisarmo(70, c.accelerator);
        s.Cubici = c.specimens;
        conAria(c.air);
        EXPECT_DOUBLE_EQ(MaxScasseroConAccelerante(tables(), s), c.expected);
    }
    alDisarmo(70, 1.2);
    conAria(false);
    EXPECT_DOUBLE_EQ(MaxScassero(tables(), state()), 34);
}

TEST_F(FormworkRemoval, StrengthTheStandardCurveMustShow) {
    struct Case {
        const char* name;
        basic::Integer sviluppo;
        double accelerator;
        bool air;
        double rckScassero;
        double expected;
    };
    const Case cases[] = {
        // 100 / 70 × 15 / 1.2 = 17.86.
        {"accelerator", 70, 1.2, false, 15, 17},
        // 15 raised for air is 18.75; 100 / 70 × 18.75 / 1.2 = 22.32.
        {"air", 70, 1.2, true, 15, 22},
        // 100 / 60 × 12 = 20 to its last digit.
        {"whole", 60, 1, false, 12, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session::DesignState& s = alDisarmo(c.sviluppo, c.accelerator);
        conAria(c.air);
        s.rckScassero = c.rckScassero;
        EXPECT_EQ(resistenzaCurvaScassero(s), c.expected);
    }
    state().tempScassero = "5-9";
    for (const auto& [sviluppo, accelerante] : {std::pair<basic::Integer, double>{0, 1}, {70, 0}}) {
        alDisarmo(sviluppo, accelerante);
        EXPECT_THROW(resistenzaCurvaScassero(state()), DatoMancante);
    }
}

// The largest ratio of the 3-day curve whose strength reaches the one
// required; with silica fume of type 4 the 52.5 R curve at a 1.3 times
// smaller strength. Above the whole curve, its lowest ratio.
TEST_F(FormworkRemoval, RatioLimitOfTheStrengthAtRemoval) {
    session::DesignState& s = alDisarmo(70, 1);
    EXPECT_DOUBLE_EQ(calcolaRapACScassero(tables(), s, 17), 0.68);  // 58 − 40.8 = 17.2
    EXPECT_DOUBLE_EQ(calcolaRapACScassero(tables(), s, 52), 0.2);   // 58 − 12 = 46 at most
    s.CenereOFumo = 4;
    EXPECT_DOUBLE_EQ(calcolaRapACScassero(tables(), s, 52), 0.5);  // 52 / 1.3 = 40
}

}  // namespace
