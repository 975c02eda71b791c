// Formwork removal: the age, the temperature band, the accelerator, the
// largest strength at removal and the removal limit with the final strength.

#include <gmock/gmock.h>

#include "platform/basic/text.h"
#include "questions/strength/strength_fixture.h"
#include "support/painted_panel.h"
#include "support/silent_dispatch.h"

namespace {

using ::testing::HasSubstr;
using Names = std::vector<std::string>;

class FormworkTest : public StrengthTest {
protected:
    // Rck 30 under control A, whose limit 0.66 governs so far.
    void SetUp() override {
        StrengthTest::SetUp();
        state().rckSel = 30;
        state().kDelta = 3.5;
        state().ACRcksel = 0.66;
        state().ACRiferimento = 0.66;
    }
    static std::string bound() { return control("frmQuery15_x_x_n", "lblRiferimento").caption; }
};

TEST_F(FormworkTest, NoRemovalSettlesTheFinalStrength) {
    state().valGiornAddiScassero = 1.2;
    open("frmQuery15");
    for (const char* refused : {"2", "7 ", "S"}) {
        answer("frmQuery15", refused);
        EXPECT_EQ(control("frmQuery15", "txtResponse").text(), "") << refused;
    }
    answer("frmQuery15", "n");
    EXPECT_EQ(state().valGiornAddiScassero, 1);
    EXPECT_DOUBLE_EQ(state().ACRiferimento, 0.66);
    EXPECT_EQ(state().rckFinale, 34);
    EXPECT_EQ(panel("lblACMin"), "<==  (a/c)min  = 0,66");
    EXPECT_EQ(openQuestions(), Names{"frmQuery16"});
}

TEST_F(FormworkTest, RemovalAgeLeadsToTheBands) {
    struct Case {
        const char* age;
        bool coldestOffered;
    };
    for (const Case& c : {Case{"1", false}, Case{"3", true}, Case{"7", true}}) {
        SCOPED_TRACE(c.age);
        open("frmQuery15");
        answer("frmQuery15", c.age);
        EXPECT_EQ(state().ggScassero, basic::val(c.age));
        EXPECT_EQ(openQuestions(), Names{"frmQuery15_x"});
        EXPECT_EQ(control("frmQuery15_x", "optScelta1").visible, c.coldestOffered);
        const testing_support::SilentDispatch silent;
        state().FormResponse = "unchanged";
        confirm("frmQuery15_x", "1");
        EXPECT_EQ(state().FormResponse, c.coldestOffered ? "1" : "unchanged");
        forms::app().runEvent([] { forms::form("frmQuery15_x").unload(); });
    }
}

TEST_F(FormworkTest, BandsSetTheBoundOfTheStrengthAtRemoval) {
    struct Case {
        int age;
        const char* band;
        const char* accelerator;  // nullptr: a warm band, not asked
        const char* shape;
        const char* tempScassero;
        int percent;
        double factor;
        const char* bound;
        int airReduction;
    };
    // The 1-day curve gives 22 at 0.30, the 3-day one 40, the 7-day one 56.
    for (const Case& c : {
             Case{3, "4", nullptr, "Cubici", "17-23", 65, 1, "26", 0},
             Case{3, "2", "n", "Cubici", "5-9", 70, 1, "28", 0},
             // 33.6 with the accelerator: its whole part.
             Case{3, "2", "s", "Cubici", "5-9", 70, 1.2, "33", 0},
             Case{3, "2", "N", "Cilindrici", "5-9", 70, 1, "22,4", 0},
             // 56 × 90 % × 1.1 = 55.44: 55.
             Case{7, "2", "S", "Cubici", "5-9", 90, 1.1, "55", 0},
             // 22 × 30 % × 1.4 = 9.24, cut to 9.2: 9.
             Case{1, "3", "S", "Cubici", "10-16", 30, 1.4, "9", 0},
             // Air lowers the curve (40 → 32) and then the bound: 32 × 70 %
             // = 22.4, whose 22 × 80 % = 17.6 rounds to 18; warm, 20.8 → 17.
             Case{3, "2", "N", "Cubici", "5-9", 70, 1, "18", 20},
             Case{3, "4", nullptr, "Cubici", "17-23", 65, 1, "17", 20},
         }) {
        SCOPED_TRACE(std::string(c.band) + (c.accelerator ? c.accelerator : "") + c.shape);
        baseDesign();
        state().Cubici = c.shape;
        state().additivoAerante = c.airReduction != 0;
        state().valRiduzioneAerante = static_cast<basic::Integer>(c.airReduction);
        state().ggScassero = static_cast<basic::Integer>(c.age);
        state().valGiornAddiScassero = 1;
        state().additivoScassero = true;  // from an earlier answer
        open("frmQuery15_x");
        answer("frmQuery15_x", c.band);
        EXPECT_EQ(state().tempScassero, c.tempScassero);
        if (c.accelerator) {
            EXPECT_EQ(openQuestions(), Names{"frmQuery15_x_x"});
            answer("frmQuery15_x_x", c.accelerator);
        }
        // A warm band does not ask and keeps the earlier answer.
        EXPECT_EQ(state().additivoScassero, !c.accelerator || basic::upper(c.accelerator) == "S");
        EXPECT_EQ(state().varTempScassero, c.percent);
        EXPECT_DOUBLE_EQ(state().valGiornAddiScassero, c.factor);
        EXPECT_EQ(openQuestions(), Names{"frmQuery15_x_x_n"});
        EXPECT_EQ(bound(), c.bound);
        forms::app().runEvent([] { forms::form("frmQuery15_x_x_n").unload(); });
    }
}

TEST_F(FormworkTest, AcceleratorAnswerCheck) {
    open("frmQuery15_x_x");
    for (const char* refused : {"SI", "", "Y"}) {
        answer("frmQuery15_x_x", refused);
        EXPECT_TRUE(shown("frmQuery15_x_x")) << refused;
    }
}

TEST_F(FormworkTest, StrengthAtRemovalCheckAndQuestion) {
    forms::Window& w = open("frmQuery15_x_x_n");
    EXPECT_EQ(w.control("lblTesto1").caption,
              "Quale resistenza meccanica a compressione (Rcm) è richiesta ai fini dello scassero ?");
    w.control("lblRiferimento").caption = "28,8";
    struct Case {
        const char* text;
        bool accepted;
    };
    for (const Case& c : {Case{"28.8", true}, Case{"1", true}, Case{"12abc", true}, Case{"28.9", false},
                          Case{"0.5", false}, Case{"0", false}, Case{"", false}, Case{"abc", false}}) {
        SCOPED_TRACE(c.text);
        const testing_support::SilentDispatch silent;
        state().FormResponse = "unchanged";
        confirm("frmQuery15_x_x_n", c.text);
        EXPECT_EQ(state().FormResponse, c.accepted ? c.text : "unchanged");
    }
    forms::app().runEvent([&] { w.unload(); });
    state().Cubici = "Cilindrici";
    EXPECT_EQ(open("frmQuery15_x_x_n").control("lblTesto1").caption,
              "Quale resistenza meccanica a compressione (fcm) è richiesta ai fini dello scassero ?");
}

TEST_F(FormworkTest, StrengthAtRemovalGivesItsLimitAndTheFinalStrength) {
    struct Case {
        const char* shape;
        const char* answer;
        double rckScassero;
        double limit;
        double governing;
        int rckFinale;
    };
    for (const Case& c : {
             // 15 with the accelerator asks truncated(100 / 70 × 15 / 1.2) = 17
             // of the 3-day curve: 0.68, weaker than the class's 0.66.
             Case{"Cubici", "15", 15, 0.68, 0.66, 34},
             // 25 asks 29: 0.48 governs; the curve's 52 rounds up to class
             // 50 + 4, whose ratio 0.46 is taken.
             Case{"Cubici", "25", 25, 0.48, 0.46, 54},
         }) {
        SCOPED_TRACE(c.answer);
        baseDesign();
        state().rckSel = 30;
        state().kDelta = 3.5;
        state().ACRcksel = 0.66;
        state().ACRiferimento = 0.66;
        state().Cubici = c.shape;
        state().ggScassero = 3;
        state().tempScassero = "5-9";
        state().varTempScassero = 70;
        state().valGiornAddiScassero = 1.2;
        state().additivoScassero = true;
        open("frmQuery15_x_x_n").control("lblRiferimento").caption = "33";
        answer("frmQuery15_x_x_n", c.answer);
        EXPECT_DOUBLE_EQ(state().rckScassero, c.rckScassero);
        EXPECT_EQ(state().Inte2, 3);
        EXPECT_DOUBLE_EQ(state().rapACScassero, c.limit);
        EXPECT_DOUBLE_EQ(state().ACRiferimento, c.governing);
        EXPECT_EQ(state().rckFinale, c.rckFinale);
        EXPECT_EQ(panel("lblACVapore"), "==> (a/c)5      = " + basic::numberText(c.limit));
        EXPECT_TRUE(testing_support::pannelloDipinto().control("lblAccelerante").visible);
        EXPECT_EQ(openQuestions(), Names{"frmQuery16"});
        forms::app().runEvent([] { forms::form("frmQuery16").unload(); });
    }
}

TEST_F(FormworkTest, CylindersAndAirRaiseTheStrengthLookedUp) {
    struct Case {
        const char* shape;
        int airReduction;
        double rckScassero;
    };
    // A cylinder's 20 is the cube's 25; with 20 % air 20 is looked up as
    // 25 too. 100 / 70 × 25 = 35.7: 35 on the 3-day curve.
    for (const Case& c : {Case{"Cilindrici", 0, 25}, Case{"Cubici", 20, 20}}) {
        SCOPED_TRACE(c.shape);
        state().Cubici = c.shape;
        state().additivoAerante = c.airReduction != 0;
        state().valRiduzioneAerante = static_cast<basic::Integer>(c.airReduction);
        state().ggScassero = 3;
        state().tempScassero = "5-9";
        state().varTempScassero = 70;
        state().valGiornAddiScassero = 1;
        give("15_x_x_n", "20");
        EXPECT_DOUBLE_EQ(state().rckScassero, c.rckScassero);
        EXPECT_DOUBLE_EQ(state().rapACScassero, 0.38);
        forms::app().runEvent([] { forms::form("frmQuery16").unload(); });
    }
}

// A band without strength development at the removal age gives no limit:
// the answer stops, naming the band, and its question stays as it was.
TEST_F(FormworkTest, NoStrengthDevelopmentStopsTheStrengthAtRemoval) {
    state().ggScassero = 3;
    state().tempScassero = "5-9";
    state().varTempScassero = 0;
    state().valGiornAddiScassero = 1;
    open("frmQuery15_x_x_n").control("lblRiferimento").caption = "33";
    give("15_x_x_n", "10");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_THAT(messages()[0], HasSubstr("sviluppo di resistenza nullo per la banda 5-9"));
    EXPECT_EQ(state().rckScassero, 0);
    EXPECT_EQ(state().rapACScassero, 2);
    EXPECT_DOUBLE_EQ(state().ACRiferimento, 0.66);
    EXPECT_EQ(openQuestions(), Names{"frmQuery15_x_x_n"});
}

TEST_F(FormworkTest, AMissingBandStopsTheAnswer) {
    state().ggScassero = 3;
    state().tempScassero = "5-9";
    state().rckMaxScassero = 12;
    give("15_x", "5");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_THAT(messages()[0], HasSubstr("tempScassero"));
    EXPECT_THAT(messages()[0], HasSubstr("Temp 24-30"));
    EXPECT_EQ(state().tempScassero, "5-9");
    EXPECT_EQ(state().rckMaxScassero, 12);
    EXPECT_EQ(loaded("frmQuery15_x_x_n"), nullptr);
}

}  // namespace
