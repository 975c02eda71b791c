// Flexural and tensile strength: the maxima the windows show, their value
// check, the limit (a/c)4 and, under steam curing, the final strength.

#include <gmock/gmock.h>

#include "questions/strength/strength_fixture.h"
#include "rules/final_strength.h"
#include "rules/rounding.h"
#include "session/connection.h"
#include "support/silent_dispatch.h"

namespace {

using Names = std::vector<std::string>;

class FlexuralTest : public StrengthTest {};

TEST_F(FlexuralTest, RequirementWritesTheMaximaCutToHundredths) {
    struct Case {
        int rckMax;
        bool air;
        const char* answer;
        const char* window;
        const char* natural;
        const char* crushed;
    };
    // √49 × 0.7 × 100 lies just below 490: 4,89, not 4,9.
    for (const Case& c : {Case{45, false, "1", "frmQuery14_1", "Max = 4,69 N/mm²", "Max = 5,36 N/mm²"},
                          Case{45, false, "2", "frmQuery14_2", "Max = 2,81 N/mm²", "Max = 3,21 N/mm²"},
                          Case{49, false, "1", "frmQuery14_1", "Max = 4,89 N/mm²", "Max = 5,6 N/mm²"},
                          Case{49, false, "2", "frmQuery14_2", "Max = 2,93 N/mm²", "Max = 3,36 N/mm²"},
                          Case{49, true, "1", "frmQuery14_1", "Max = 4,38 N/mm²", "Max = 5 N/mm²"},
                          Case{49, true, "2", "frmQuery14_2", "Max = 2,62 N/mm²", "Max = 3 N/mm²"}}) {
        SCOPED_TRACE(std::to_string(c.rckMax) + c.answer + (c.air ? " air" : ""));
        baseDesign();
        state().rckMax = static_cast<basic::Integer>(c.rckMax);
        state().additivoAerante = c.air;
        state().valRiduzioneAerante = c.air ? 20 : 0;
        open("frmQuery14");
        answer("frmQuery14", c.answer);
        EXPECT_EQ(state().rFlesTraz, std::string(c.answer) == "1" ? "Flexural" : "Tensile");
        EXPECT_EQ(openQuestions(), Names{c.window});
        EXPECT_EQ(control(c.window, "lblValoreMaxNaturale").caption, c.natural);
        EXPECT_EQ(control(c.window, "lblValoreMaxFrantumato").caption, c.crushed);
        forms::app().runEvent([&] { forms::form(c.window).unload(); });
    }
}

TEST_F(FlexuralTest, RequirementCheckAndNoRequirement) {
    open("frmQuery14");
    for (const char* refused : {" 1", "1 ", "N ", "3"}) {
        answer("frmQuery14", refused);
        EXPECT_EQ(control("frmQuery14", "txtResponse").text(), "") << refused;
    }
    state().rFlesTraz = "Flexural";
    state().ACFlesTraz = 0.5;
    answer("frmQuery14", "n");
    EXPECT_EQ(state().rFlesTraz, "");
    EXPECT_EQ(state().FormResponse, "N");
    EXPECT_EQ(openQuestions(), Names{"frmQuery15"});
}

TEST_F(FlexuralTest, NoRequirementUnderSteamSettlesTheFinalStrength) {
    state().Vapore = true;
    state().rckSel = 30;
    state().kDelta = 3.5;
    state().ACRcksel = 0.66;
    state().ACRiferimento = 0.66;
    open("frmQuery14");
    answer("frmQuery14", "N");
    EXPECT_EQ(state().rckFinale, 34);
    EXPECT_EQ(panel("lblRckFinale").empty(), false);
    EXPECT_EQ(openQuestions(), Names{"frmQuery16"});
}

TEST_F(FlexuralTest, AggregateSetsFactorAndTheValueBound) {
    struct Case {
        const char* code;
        const char* answer;
        bool air;
        int rckSel;
        const char* aggregato;
        double kf;
        double kt;
        const char* bound;
    };
    for (const Case& c : {Case{"14_1", "1", false, 30, "Naturale", 0.7, 0, "4,89"},
                          Case{"14_1", "2", false, 30, "Frantumato", 0.8, 0, "5,6"},
                          Case{"14_1", "1", true, 30, "Naturale", 0.7, 0, "4,38"},
                          Case{"14_2", "1", false, 21, "Naturale", 0.7, 0.6, "2,93"},
                          Case{"14_2", "1", false, 20, "Naturale", 0.7, 0.5, "2,44"}}) {
        SCOPED_TRACE(std::string(c.code) + c.answer + std::to_string(c.rckSel));
        baseDesign();
        state().rckMax = 49;
        state().rckSel = static_cast<basic::Integer>(c.rckSel);
        state().additivoAerante = c.air;
        state().valRiduzioneAerante = c.air ? 20 : 0;
        const std::string window = "frmQuery" + std::string(c.code);
        open(window);
        answer(window, c.answer);
        EXPECT_EQ(state().Aggregato, c.aggregato);
        EXPECT_DOUBLE_EQ(state().Kf, c.kf);
        EXPECT_EQ(panel("lblAggregato"), std::string("Aggregato ") + c.aggregato + ":");
        EXPECT_EQ(openQuestions(), Names{window + "_1"});
        EXPECT_EQ(control(window + "_1", "lblNoteVal").caption, c.bound);
        if (std::string(c.code) == "14_1") {
            // Without the air reduction until the answer replaces it.
            EXPECT_DOUBLE_EQ(state().rckFlessioneSel, c.kf == 0.7 ? 4.89 : 5.6);
        } else {
            EXPECT_DOUBLE_EQ(state().kt, c.kt);
        }
        forms::app().runEvent([&] { forms::form(window + "_1").unload(); });
    }
}

TEST_F(FlexuralTest, ValueCheckReadsTheBoundWithTheDecimalComma) {
    struct Case {
        const char* text;
        const char* sent;  // nullptr: refused
    };
    for (const Case& c :
         {Case{"4.94", "4,94"}, Case{"4,94", "4,94"}, Case{"4.95", nullptr}, Case{"1", "1"}, Case{"0.99", nullptr},
          Case{"", nullptr}, Case{"abc", nullptr}, Case{"2abc", "2"}, Case{"3.50", "3,5"}}) {
        SCOPED_TRACE(c.text);
        for (const char* window : {"frmQuery14_1_1", "frmQuery14_2_1"}) {
            forms::Window& w = open(window);
            w.control("lblNoteVal").caption = "4,94";
            const testing_support::SilentDispatch silent;
            state().FormResponse = "unchanged";
            confirm(window, c.text);
            EXPECT_EQ(state().FormResponse, c.sent ? c.sent : "unchanged") << window;
            forms::app().runEvent([&] { forms::form(window).unload(); });
        }
    }
}

TEST_F(FlexuralTest, FlexuralValueGivesItsLimit) {
    state().Kf = 0.7;
    state().ACRiferimento = 0.55;
    give("14_1_1", "4,5");
    // 4.5² / 0.7² = 41.33: 41 on the chosen cement's curve.
    EXPECT_DOUBLE_EQ(state().rckFlessioneSel, 4.5);
    EXPECT_EQ(state().rckrif, 41);
    EXPECT_DOUBLE_EQ(state().ACFlesTraz, 0.59);
    EXPECT_DOUBLE_EQ(state().ACRiferimentoPrec, 0.55);
    EXPECT_DOUBLE_EQ(state().ACRiferimento, 0.55);
    EXPECT_EQ(panel("lblFlesTrazVal"), "4,5");
    EXPECT_EQ(panel("lblFlesTrazTpo"), "flessione");
    EXPECT_EQ(panel("lblACFlesTraz"), "==> (a/c)4      = 0,59");
    EXPECT_EQ(openQuestions(), Names{"frmQuery15"});
}

// The typed value is kept and the governing ratio lowered to the limit
// (a/c)4 it sets, the ratio before it kept. The limits (as the rules work
// them out on the fixture's curves): flexural 4,5 with Kf 0,7 gives 0,59,
// with air 0,48, with fly ash 0,54, 4,85 with silica fume 0,70, 8 above
// the curve its lowest ratio 0,2; tensile 2,5 (kt 0,6) gives 0,65, with
// air 0,56, with fly ash 0,6, with silica fume 0,8.
TEST_F(FlexuralTest, ValueLowersTheGoverningRatioToItsLimit) {
    struct Case {
        const char* code;
        const char* answer;
        basic::Integer addition;
        bool air;
        double value;
        double before;
        double governing;
    };
    for (const Case& c :
         {Case{"14_1_1", "4,5", 0, false, 4.5, 0.55, 0.55}, Case{"14_1_1", "4,5", 0, true, 4.5, 0.55, 0.48},
          Case{"14_1_1", "4.5", 1, false, 4.5, 0.55, 0.54}, Case{"14_1_1", "4,85", 4, false, 4.85, 0.55, 0.55},
          Case{"14_1_1", "8", 0, false, 8, 0.55, 0.2}, Case{"14_2_1", "2.5", 0, false, 2.5, 0.6, 0.6},
          Case{"14_2_1", "2.5", 0, true, 2.5, 0.6, 0.56}, Case{"14_2_1", "2.5", 1, false, 2.5, 0.6, 0.6},
          Case{"14_2_1", "2.5", 4, false, 2.5, 0.6, 0.6}}) {
        SCOPED_TRACE(std::string(c.code) + " " + c.answer + " addition " + std::to_string(c.addition) +
                     (c.air ? " air" : ""));
        baseDesign();
        session::DesignState& s = state();
        s.Kf = 0.7;
        s.kt = 0.6;
        s.CenereOFumo = c.addition;
        s.additivoAerante = c.air;
        s.valRiduzioneAerante = c.air ? 20 : 0;
        s.ACRiferimento = c.before;
        give(c.code, c.answer);
        EXPECT_DOUBLE_EQ(std::string(c.code) == "14_1_1" ? s.rckFlessioneSel : s.rckTrazioneSel, c.value);
        EXPECT_DOUBLE_EQ(s.ACRiferimentoPrec, c.before);
        EXPECT_DOUBLE_EQ(s.ACRiferimento, c.governing);
    }
}

TEST_F(FlexuralTest, FlexuralValueUnderSteamSettlesTheFinalStrength) {
    session::DesignState& s = state();
    s.Vapore = true;
    s.kDelta = 3.5;
    s.rckSel = 30;
    s.ACRcksel = 0.66;
    s.valClasseEsposizione = s.accValCE = 0.55;
    s.rckCE = 35;
    s.Kf = 0.7;
    s.ACRiferimento = 0.55;
    give("14_1_1", "4,5");
    // The class limit 0.55 governs: 45 on the curve, the class 45 + 4,
    // whose ratio 0.51 then governs; the panel shows the class strength.
    EXPECT_DOUBLE_EQ(s.ACFlesTraz, 0.59);
    EXPECT_EQ(s.rckFinale, 49);
    EXPECT_DOUBLE_EQ(s.ACRiferimento, 0.51);
    EXPECT_EQ(panel("lblRckFinale"), "Rck*: 45 N/mm²");
    EXPECT_EQ(panel("lblACMin"), "");
    EXPECT_EQ(openQuestions(), Names{"frmQuery16"});
}

TEST_F(FlexuralTest, FlexuralValueWithoutACurveLeavesTheDesignAsItWas) {
    session::DesignState& s = state();
    s.codCemento = "99.9 X";
    s.Kf = 0.7;
    s.ACRiferimento = 0.55;
    s.ACRiferimentoPrec = 0.6;
    open("frmQuery14_1_1").control("lblNoteVal").caption = "9";
    answer("frmQuery14_1_1", "8");
    EXPECT_EQ(s.rckrif, 0);
    EXPECT_DOUBLE_EQ(s.rckFlessioneSel, 0);
    EXPECT_DOUBLE_EQ(s.ACRiferimentoPrec, 0.6);
    EXPECT_DOUBLE_EQ(s.ACFlesTraz, 2);
    EXPECT_EQ(panel("lblFlesTrazTpo"), "");
    EXPECT_EQ(openQuestions(), Names{"frmQuery14_1_1"});
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_THAT(messages()[0], ::testing::HasSubstr("tpCemento"));
}

TEST_F(FlexuralTest, TensileValueGivesItsLimit) {
    state().rckSel = 30;
    state().Kf = 0.7;
    state().kt = 0.6;
    state().ACRiferimento = 0.7;
    open("frmQuery14_2_1").control("lblNoteVal").caption = "2,81";
    answer("frmQuery14_2_1", "2,5");
    // (2.5 / 0.6 / 0.7)² = 35.43: 35 on the chosen cement's curve.
    EXPECT_DOUBLE_EQ(state().rckTrazioneSel, 2.5);
    EXPECT_EQ(state().rckrif, 35);
    EXPECT_DOUBLE_EQ(state().ACFlesTraz, 0.65);
    EXPECT_DOUBLE_EQ(state().ACRiferimento, 0.65);
    EXPECT_DOUBLE_EQ(state().ACRiferimentoPrec, 0.7);
    EXPECT_EQ(panel("lblFlesTrazVal"), "2,5");
    EXPECT_EQ(panel("lblFlesTrazTpo"), "tensile");
    EXPECT_EQ(panel("lblACFlesTraz"), "==> (a/c)4      = 0,65");
    EXPECT_EQ(openQuestions(), Names{"frmQuery15"});
}

TEST_F(FlexuralTest, TensileValueUnderSteamSettlesTheFinalStrength) {
    state().Vapore = true;
    state().rckSel = 30;
    state().kDelta = 3.5;
    state().ACRcksel = 0.66;
    state().ACRiferimento = 0.66;
    state().Kf = 0.7;
    state().kt = 0.6;
    give("14_2_1", "2.5");
    // The tensile limit 0.65 governs: curve 35, class 35 + 4 = 39, whose
    // ratio 0.61 becomes the governing one.
    EXPECT_EQ(state().rckFinale, 39);
    EXPECT_DOUBLE_EQ(state().ACRiferimento, 0.61);
    EXPECT_EQ(panel("lblACMin"), "<==  (a/c)min  = 0,61");
    EXPECT_EQ(openQuestions(), Names{"frmQuery16"});
}

// The final strength read off the design's curve at the governing ratio
// (the fixture's 100 − 100 × ratio for 42.5 R, 110 − 100 × ratio for the
// 52.5 R of silica fume): never below rckSel + kDelta, and exactly that
// where the required strength governs.
TEST_F(FlexuralTest, FinalStrengthReadOffTheCurve) {
    struct Case {
        const char* name;
        rules::TaglioAria taglio;
        const char* shape;
        bool air;
        int rckSel;
        double kDelta;
        double governing;
        double acRcksel;
        int addition;
        int expected;
    };
    for (const Case& c : {
             // 100 − 63 = 37, less 20 % for air: 29,6, cut to 29 or rounded to
             // 30, both above 10 + 3,5.
             Case{"air cut", rules::TaglioAria::tronca, "Cubici", true, 10, 3.5, 0.63, 2, 0, 29},
             Case{"air rounded", rules::TaglioAria::arrotonda, "Cubici", true, 10, 3.5, 0.63, 2, 0, 30},
             // The required fck 25 governs: 25 + 2,8 = 27,8 gives 28, as a
             // cube 28 / 0,8 = 35.
             Case{"required cylinder strength", rules::TaglioAria::tronca, "Cilindrici", false, 25, 2.8, 0.65, 0.65, 0,
                  35},
             // 100 − 69 = 31, below 30 + 3,5 = 33,5, which rounds to the even 34.
             Case{"raised to the required strength", rules::TaglioAria::tronca, "Cubici", false, 30, 3.5, 0.69, 2, 0,
                  34},
             // 110 − 70 = 40 on 52.5 R, taken 1,3 times: 52.
             Case{"silica fume", rules::TaglioAria::tronca, "Cubici", false, 10, 3.5, 0.70, 2, 4, 52},
         }) {
        SCOPED_TRACE(c.name);
        baseDesign();
        session::DesignState& s = state();
        s.CenereOFumo = static_cast<basic::Integer>(c.addition);
        s.Cubici = c.shape;
        s.additivoAerante = c.air;
        s.valRiduzioneAerante = c.air ? 20 : 0;
        s.rckSel = static_cast<basic::Integer>(c.rckSel);
        s.kDelta = c.kDelta;
        s.ACRcksel = c.acRcksel;
        const rules::TabelleRiferimento tabelle(session::cnn1());
        EXPECT_EQ(rules::rckFinaleDallaCurva(tabelle, s, c.governing, c.taglio), c.expected);
    }
}

// Where the required strength governs a cylinder design, the final strength
// is the cube class of its fck with the margin in cube terms, whatever the
// curve gave: C25/30 with 2,8 gives 30 + 2,8 / 0,8 = 33,5, the even 34.
// Cubes, and cylinders under another limit, keep what the curve gave.
TEST_F(FlexuralTest, RequiredCylinderStrengthTakesItsCubeClass) {
    struct Case {
        const char* shape;
        double acRcksel;
        int expected;
    };
    for (const Case& c : {Case{"Cilindrici", 0.65, 34}, Case{"Cilindrici", 0.6, 41}, Case{"Cubici", 0.65, 41}}) {
        SCOPED_TRACE(std::string(c.shape) + " " + std::to_string(c.acRcksel));
        baseDesign();
        session::DesignState& s = state();
        s.Cubici = c.shape;
        s.rckSel = 25;
        s.kDelta = 2.8;
        s.ACRcksel = c.acRcksel;
        EXPECT_EQ(rules::rckCuboDellaClasse(s, 0.65, 41, rules::kClassi), c.expected);
    }
}

}  // namespace
