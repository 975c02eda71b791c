// The specimen answer and the steam-cured strengths: the cement's reach,
// the cycle's percentages, the limits of each age, the side panel and the
// bounds each next question gets.

#include <gmock/gmock.h>

#include "questions/strength/strength_fixture.h"
#include "support/silent_dispatch.h"
#include "wizard/question_window.h"

namespace {

using ::testing::HasSubstr;
using Names = std::vector<std::string>;

// Adds helpers that take the design to the first steam-cured question and read back its bound, its
// lower limit and the side panel captions.
class SteamStrengthTest : public StrengthTest {
protected:
    // Steam curing with the cycle 425 / 65 / 20 / 2: 50, 60, 75, 90, 100 %.
    void toFirstSteamQuestion(const char* shape = "1") {
        state().Vapore = true;
        open("frmQuery5");
        answer("frmQuery5", shape);
        ASSERT_TRUE(shown("frmQuery6"));
    }
    static std::string bound(const std::string& window) { return control(window, "lblRiferimento").caption; }
    // Reads the lower limit a steam question keeps in its "minimo" field; the tests show each
    // non-empty answer raising it to that strength.
    static double minimum(const std::string& window) {
        return dynamic_cast<wizard::QuestionWindow&>(*loaded(window)).campo("minimo");
    }
    // Captions of the side panel listing the steam-cured answers, where "*" marks an age left
    // empty.
    static const std::string& side(const std::string& label) { return control("frmInformationVap", label).caption; }
};

TEST_F(SteamStrengthTest, ShapeSetsTheCementsReachByItsCurve) {
    struct Case {
        const char* shape;
        int addition;
        int airReduction;  // 0: no entrained air
        const char* cubici;
        int rckMax;
    };
    // 42.5 R gives 70 at 0.30; the additions read their own curve, silica
    // fume with 52.5 R 1.3 times (80 → 104); air lowers the curve (70 → 56).
    // Silica fume with 10 % air: 72 × 1.3 = 93.6, cut to 93.
    for (const Case& c :
         {Case{"1", 0, 0, "Cubici", 70}, Case{"2", 0, 0, "Cilindrici", 70}, Case{"1", 1, 0, "Cubici", 65},
          Case{"1", 2, 0, "Cubici", 60}, Case{"1", 3, 0, "Cubici", 80}, Case{"1", 4, 0, "Cubici", 104},
          Case{"1", 0, 20, "Cubici", 56}, Case{"1", 4, 10, "Cubici", 93}}) {
        SCOPED_TRACE(std::string(c.shape) + " addition " + std::to_string(c.addition));
        baseDesign();
        // Clearing the shape first gives the empty panel line check meaning, so the answer alone
        // fills the line.
        state().Cubici = "";
        state().CenereOFumo = static_cast<basic::Integer>(c.addition);
        state().additivoAerante = c.airReduction != 0;
        state().valRiduzioneAerante = static_cast<basic::Integer>(c.airReduction);
        open("frmQuery5");
        EXPECT_EQ(panel("lblCubici"), "");
        answer("frmQuery5", c.shape);
        EXPECT_EQ(state().Cubici, c.cubici);
        EXPECT_EQ(panel("lblCubici"), std::string("Provini : ") + c.cubici);
        // Cubes and cylinders get the same reach 70; only the addition and the air change it.
        EXPECT_EQ(state().rckMax, c.rckMax);
        EXPECT_EQ(openQuestions(), Names{"frmQuery11"});
        // Natural curing reads no steam cycle.
        EXPECT_EQ(state().modRck18h, 100);
        forms::app().runEvent([] { forms::form("frmQuery11").unload(); });
    }
}

TEST_F(SteamStrengthTest, OnlyTheTwoShapesPass) {
    open("frmQuery5");
    // Leading or trailing spaces, a third shape and an empty answer keep the question open and
    // empty its box.
    for (const char* refused : {" 1", "3", "", "1 "}) {
        answer("frmQuery5", refused);
        EXPECT_TRUE(shown("frmQuery5")) << refused;
        EXPECT_EQ(control("frmQuery5", "txtResponse").text(), "");
    }
}

TEST_F(SteamStrengthTest, FiveAgesSettleTheSteamLimit) {
    toFirstSteamQuestion();
    // The cycle's 7-day percentage is already read once the shape is answered, before any steam
    // answer.
    EXPECT_EQ(state().modRck7gg, 90);
    // The first bound is 70 × 50 % = 35, and nothing is below it yet, so the lower limit is 0.
    EXPECT_EQ(bound("frmQuery6"), "35");
    EXPECT_EQ(minimum("frmQuery6"), 0);

    // 24 at 18 h (50 %) asks 48 at 28 days: the curve's ratio 0.52.
    answer("frmQuery6", "24");
    EXPECT_EQ(state().rck18hSel, 24);
    EXPECT_EQ(state().rckVapore, 24);
    // The 28-day strength asked is 24 / 50 % = 48, and its ratio on the curve becomes the 18-hour
    // limit.
    EXPECT_EQ(state().rckrif, 48);
    EXPECT_DOUBLE_EQ(state().acVap18h, 0.52);
    // The side panel appears with the first answer; the note for this age is shown and the next
    // age's note is not.
    EXPECT_TRUE(shown("frmInformationVap"));
    EXPECT_EQ(side("lblRcmv"), "24");
    EXPECT_TRUE(control("frmInformationVap", "lblNoteR").visible);
    EXPECT_FALSE(control("frmInformationVap", "lblNoteR1").visible);
    // The next bound is 70 × 60 % = 42, and the lower limit rises to 24, so a later age cannot ask
    // less.
    EXPECT_EQ(bound("frmQuery7"), "42");
    EXPECT_EQ(minimum("frmQuery7"), 24);

    // An empty age sets no limit and keeps the minimum; 70 × 75 % = 52.5
    // rounds to the even 52.
    answer("frmQuery7", "");
    EXPECT_EQ(state().rck1ggSel, 0);
    // A limit of 2 means this age sets no limit, and the panel shows "*" for it.
    EXPECT_EQ(state().acVap1gg, 2);
    EXPECT_EQ(side("lblRcmv1"), "*");
    EXPECT_TRUE(control("frmInformationVap", "lblNoteR1").visible);
    EXPECT_EQ(bound("frmQuery8"), "52");
    EXPECT_EQ(minimum("frmQuery8"), 24);

    // 30 at 3 days is 75 %, so it asks 30 / 75 % = 40 at 28 days, with ratio 0.6. The next bound
    // is 70 × 90 % = 63, and the lower limit becomes 30.
    answer("frmQuery8", "30");
    EXPECT_EQ(state().rckrif, 40);
    EXPECT_DOUBLE_EQ(state().acVap3gg, 0.6);
    EXPECT_EQ(bound("frmQuery9"), "63");
    EXPECT_EQ(minimum("frmQuery9"), 30);

    answer("frmQuery9", "");
    EXPECT_EQ(side("lblRcmv7"), "*");
    // After the empty 7-day answer, the 28-day bound is the full reach 70, while the lower limit
    // stays at 30.
    EXPECT_EQ(bound("frmQuery10"), "70");
    EXPECT_EQ(minimum("frmQuery10"), 30);

    answer("frmQuery10", "50");
    EXPECT_EQ(state().rck28ggSel, 50);
    EXPECT_EQ(state().rckMinimoVapore, 0);
    EXPECT_DOUBLE_EQ(state().acVap28gg, 0.5);
    // The steam limit is the smallest of the ages' limits 0.52, 0.6 and 0.5, and it also replaces
    // the governing limit.
    EXPECT_DOUBLE_EQ(state().ACRiferimentoVap, 0.5);
    EXPECT_DOUBLE_EQ(state().acVapOri, 0.5);
    EXPECT_DOUBLE_EQ(state().ACRiferimento, 0.5);
    // The panel line uses a decimal comma, and answering the last age closes the side panel before
    // the class question opens.
    EXPECT_EQ(panel("lblACVapore"), "==> (a/c)5      = 0,5");
    EXPECT_EQ(loaded("frmInformationVap"), nullptr);
    EXPECT_EQ(openQuestions(), Names{"frmQuery11"});
}

TEST_F(SteamStrengthTest, NoRequirementAtAnyAgeLeavesNoLimit) {
    state().ACRiferimento = 0.45;
    toFirstSteamQuestion();
    // Every age is confirmed empty, so each side panel line shows "*" and the lower limit never
    // leaves 0.
    for (const char* window : {"frmQuery6", "frmQuery7", "frmQuery8", "frmQuery9"}) confirm(window, "");
    for (const char* label : {"lblRcmv", "lblRcmv1", "lblRcmv3", "lblRcmv7"}) EXPECT_EQ(side(label), "*");
    EXPECT_EQ(minimum("frmQuery10"), 0);
    confirm("frmQuery10", "");
    // When no age sets a limit, both the steam limit and the governing limit become 2, replacing
    // the 0.45 set before.
    EXPECT_EQ(state().ACRiferimentoVap, 2);
    EXPECT_EQ(state().ACRiferimento, 2);
    EXPECT_EQ(panel("lblACVapore"), "==> (a/c)5      = 2");
}

TEST_F(SteamStrengthTest, CylindersOfferFourFifthsAndCountAsCubes) {
    toFirstSteamQuestion("2");
    EXPECT_EQ(bound("frmQuery6"), "28");
    answer("frmQuery6", "24");
    EXPECT_EQ(state().rck18hSel, 24);
    // A cylinder answer counts on the cube scale: 24 / 0.8 = 30, which asks 30 / 50 % = 60 at 28
    // days, with ratio 0.4.
    EXPECT_EQ(state().rckVapore, 30);
    EXPECT_EQ(state().rckrif, 60);
    EXPECT_DOUBLE_EQ(state().acVap18h, 0.4);
    EXPECT_EQ(bound("frmQuery7"), "34");  // 42 × 0.8 = 33.6
}

TEST_F(SteamStrengthTest, AirRaisesTheLookedUpStrengthUpToTheCementsReach) {
    struct Case {
        const char* answer;
        int rckrif;
        double limit;
    };
    // 24 at 18 h asks 48 at 28 days, looked up as 48 / 0.8 = 60; 35 asks
    // 70, the reach itself, and its 87.5 is capped by the reach. rckrif
    // keeps the strength without air.
    for (const Case& c : {Case{"24", 48, 0.4}, Case{"35", 70, 0.3}}) {
        SCOPED_TRACE(c.answer);
        baseDesign();
        toFirstSteamQuestion();
        // Air is switched on after the first bound was shown, so it affects only the look-up of
        // this answer.
        state().additivoAerante = true;
        state().valRiduzioneAerante = 20;
        answer("frmQuery6", c.answer);
        EXPECT_EQ(state().rckrif, c.rckrif);
        EXPECT_DOUBLE_EQ(state().acVap18h, c.limit);
        // The next bound under air: 70 × 80 / 100 / 100 × 60 = 33.6.
        EXPECT_EQ(bound("frmQuery7"), "34");
        // Both the next question and the side panel are unloaded, so the next case starts again
        // from the first question.
        forms::app().runEvent([] {
            forms::form("frmQuery7").unload();
            forms::form("frmInformationVap").unload();
        });
    }
}

TEST_F(SteamStrengthTest, SteamAnswerCheck) {
    toFirstSteamQuestion();
    forms::app().runEvent([] {
        auto& w = forms::form<wizard::QuestionWindow>("frmQuery6");
        // The bound 36 and lower limit 20 are set by hand, so the cases below exercise the
        // window's own check.
        w.control("lblRiferimento").caption = "36";
        w.impostaCampo("minimo", 20);
    });
    struct Case {
        const char* text;
        const char* sent;  // nullptr: refused
    };
    // An answer with decimals is sent as its whole value when it passes, and "25abc" and "25,4"
    // both send 25. An empty answer passes as empty. Zero, negatives, text, a blank and 99999 are
    // refused.
    for (const Case& c :
         {Case{"36", "36"}, Case{"37", nullptr}, Case{"36.5", "36"}, Case{"37.5", nullptr}, Case{"19.6", nullptr},
          Case{"20.4", "20"}, Case{"0", nullptr}, Case{"-5", nullptr}, Case{"abc", nullptr}, Case{"25abc", "25"},
          Case{"25,4", "25"}, Case{" ", nullptr}, Case{"99999", nullptr}, Case{"", ""}}) {
        SCOPED_TRACE(c.text);
        state().FormResponse = "unchanged";
        const testing_support::SilentDispatch silent;
        type("frmQuery6", c.text);
        forms::userClick(control("frmQuery6", "cmdConferm"));
        EXPECT_EQ(state().FormResponse, c.sent ? c.sent : "unchanged");
        // A refused answer also empties the box.
        if (!c.sent) {
            EXPECT_EQ(control("frmQuery6", "txtResponse").text(), "");
        }
    }
}

TEST_F(SteamStrengthTest, EsciClosesTheSidePanelToo) {
    toFirstSteamQuestion();
    answer("frmQuery6", "20");
    ASSERT_TRUE(shown("frmInformationVap"));
    // The exit button on the second question closes the side panel and the background as well as
    // every question.
    click("frmQuery7", "cdmEsc");
    EXPECT_EQ(loaded("frmInformationVap"), nullptr);
    EXPECT_EQ(loaded("frmSfondo"), nullptr);
    EXPECT_TRUE(openQuestions().empty());
}

TEST_F(SteamStrengthTest, AMissingReferenceRowStopsTheAnswer) {
    // No row for this cycle; a row whose 18-hour percentage is 0.
    for (auto [temp, cls] : {std::pair{"80", 425}, std::pair{"65", 525}}) {
        SCOPED_TRACE(temp);
        baseDesign();
        clearMessages();
        state().Vapore = true;
        state().vaporeTemp = temp;
        state().convCemento = static_cast<basic::Integer>(cls);
        state().Cubici = "";
        // The shape answer stops with one message naming the table, the cement class and the
        // temperature. Nothing it would set is changed.
        give("5", "1");
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_THAT(messages()[0], HasSubstr("vapCemento"));
        EXPECT_THAT(messages()[0], HasSubstr("tpoCemento " + std::to_string(cls) + ", tvMax " + temp));
        EXPECT_EQ(state().Cubici, "");
        EXPECT_EQ(state().rckMax, 0);
        EXPECT_EQ(state().modRck18h, 100);
        EXPECT_EQ(loaded("frmQuery6"), nullptr);
    }
}

}  // namespace
