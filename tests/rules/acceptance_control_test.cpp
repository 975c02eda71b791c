// Acceptance control: the margins of controls A and B, the target mean
// strength rck28 each gives in either edition, the reach the deviation's
// window checks and names, the mean strength the summary panel shows, the
// largest class a cement lets the user ask for and the limit (a/c)1 of the
// target.

#include "rules/acceptance_control.h"
#include "rules/rounding.h"
#include "rules/rules_fixture.h"

#include <string>

using namespace rules;
using session::Provini;

namespace {

TEST(AcceptanceControl, ControlAFixesTheMarginAndTheTarget) {
    struct Case {
        Provini provini;
        basic::Integer rckSel;
        double kDelta;
        basic::Integer rck28;
    };
    const Case cases[] = {
        {Provini::cubi, 30, 3.5, 34},         // 30 + 4
        {Provini::cilindri, 25, 2.8, 35},     // (25 + 3) / 0,8 = 35
        {Provini::cilindri, 30, 2.8, 41},     // 33 / 0,8 = 41,25
        {Provini::cilindri, 20, 2.8, 29},     // 23 / 0,8 = 28,75
        {Provini::nonIndicati, 20, 2.8, 29},  // anything but cubes counts as cylinders
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rckSel);
        EXPECT_EQ(margineControlloA(c.provini), c.kDelta);
        EXPECT_EQ(rck28ControlloA(c.rckSel, c.provini), c.rck28);
    }
    // The whole margins are the margins to the nearest whole.
    EXPECT_EQ(intM(kMargineControlloACubi), kMargineInteroControlloACubi);
    EXPECT_EQ(intM(kMargineControlloACilindri), kMargineInteroControlloACilindri);
}

// rck28 − rckSel for the deviations 2 to 10: this edition rounds the
// margin 1,4 s (× 0,8 for cylinders) half up before adding it, the earlier
// one cuts the sum.
TEST(AcceptanceControl, ControlBAddsTheMarginOfTheDeviationEachEditionItsWay) {
    struct Case {
        Provini provini;
        SommaMargine somma;
        int added[9];
    };
    const Case cases[] = {
        {Provini::cubi, SommaMargine::margineArrotondato, {3, 4, 6, 7, 8, 10, 11, 13, 14}},
        {Provini::cubi, SommaMargine::sommaTroncata, {2, 4, 5, 7, 8, 9, 11, 12, 14}},
        {Provini::cilindri, SommaMargine::margineArrotondato, {2, 3, 4, 6, 7, 8, 9, 10, 11}},
        {Provini::cilindri, SommaMargine::sommaTroncata, {2, 3, 4, 5, 6, 7, 8, 10, 11}},
    };
    for (const Case& c : cases) {
        for (int scarto = 2; scarto <= 10; ++scarto) {
            SCOPED_TRACE(std::to_string(scarto) + (c.provini == Provini::cubi ? " cubi" : " cilindri") +
                         (c.somma == SommaMargine::sommaTroncata ? " troncata" : " arrotondato"));
            const double kDelta = margineControlloB(scarto, c.provini);
            EXPECT_EQ(rck28ControlloB(30, kDelta, c.somma), 30 + c.added[scarto - 2]);
        }
    }
    EXPECT_DOUBLE_EQ(margineControlloB(4.5, Provini::cubi), 6.3);
    EXPECT_DOUBLE_EQ(margineControlloB(5, Provini::cilindri), 5.6);
    // 7,7 rounds to 8 first; 37,7 is cut to 37.
    EXPECT_EQ(rck28ControlloB(30, 7.7, SommaMargine::margineArrotondato), 38);
    EXPECT_EQ(rck28ControlloB(30, 7.7, SommaMargine::sommaTroncata), 37);
}

TEST(AcceptanceControl, TheDeviationsReachIsTheCubeClassPlusTheMarginAsGiven) {
    EXPECT_EQ(rcm28ControlloB(30, 7, Provini::cubi), 37);
    // 25 / 0,8 = 31,25, plus the cylinder margin 6.
    EXPECT_EQ(rcm28ControlloB(25, 6, Provini::cilindri), 37.25);
}

// The cement's reach as the deviation's window names it, and the mean
// strength the summary panel shows: cube figures for cubes, cylinder
// figures otherwise (rck28 of a cylinder design is a cube strength).
TEST(AcceptanceControl, TheReachAndTheMeanStrengthAreShownInTheSpecimensFigures) {
    EXPECT_EQ(rckMaxNeiProvini(57, Provini::cubi), 57);
    EXPECT_DOUBLE_EQ(rckMaxNeiProvini(57, Provini::cilindri), 45.6);
    EXPECT_DOUBLE_EQ(rckMaxNeiProvini(57, Provini::nonIndicati), 45.6);

    struct Case {
        Provini provini;
        basic::Integer rckSel;
        double kDelta;
        basic::Integer rck28;
        basic::Integer rcm28;
    };
    const Case cases[] = {
        {Provini::cubi, 30, 4.2, 34, 34},         // rck28 as it is
        {Provini::cilindri, 25, 2.8, 35, 28},     // 27,8
        {Provini::cilindri, 25, 3.5, 36, 28},     // 28,5: halves to even
        {Provini::cilindri, 25, 4.5, 37, 30},     // 29,5
        {Provini::nonIndicati, 25, 2.8, 35, 28},  // anything but cubes counts as cylinders
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rckSel) + " + " + std::to_string(c.kDelta));
        session::DesignState s;
        s.Cubici = c.provini == Provini::cubi ? "Cubici" : c.provini == Provini::cilindri ? "Cilindrici" : "";
        s.rckSel = c.rckSel;
        s.kDelta = c.kDelta;
        s.rck28 = c.rck28;
        EXPECT_EQ(rcm28NeiProvini(s), c.rcm28);
    }
}

// What the cement reaches at 0,30 less 4, the margin of control A on cubes;
// for cylinders 0,8 of it.
TEST(AcceptanceControl, TheLargestClassLeavesTheLeastMargin) {
    EXPECT_EQ(resistenzaRichiestaMassima(45, Provini::cubi), 41);
    EXPECT_DOUBLE_EQ(resistenzaRichiestaMassima(45, Provini::cilindri), 32.8);
    // The earlier edition's reach with air: 50 × 0,85 = 42,5, less 4.
    EXPECT_EQ(resistenzaRichiestaMassima(42.5, Provini::cubi), 38.5);
}

class AcceptanceLimit : public RulesTest {};

// With an addition, control A on cylinders asks the curve for rck28, a cube
// strength already; control B for the class with its margin, unconverted.
// The 42.5 N curve of the fixture gives (95 − strength) / 100.
TEST_F(AcceptanceLimit, ControlBAsksTheCurveForTheClassWithItsMargin) {
    session::DesignState& s = state();
    s.Cubici = "Cilindrici";
    s.CenereOFumo = 1;
    s.rckSel = 25;
    s.kDelta = 2.8;
    s.rck28 = 35;
    EXPECT_DOUBLE_EQ(acResistenzaRichiesta(tables(), s, TipoControllo::A), 0.6);   // 35
    EXPECT_DOUBLE_EQ(acResistenzaRichiesta(tables(), s, TipoControllo::B), 0.67);  // 25 + 3
    // On cubes both ask for the class with its margin: 30 + 4.
    s.Cubici = "Cubici";
    s.rckSel = 30;
    s.kDelta = 3.5;
    s.rck28 = 34;
    EXPECT_DOUBLE_EQ(acResistenzaRichiesta(tables(), s, TipoControllo::A), 0.61);
    EXPECT_DOUBLE_EQ(acResistenzaRichiesta(tables(), s, TipoControllo::B), 0.61);
}

}  // namespace
