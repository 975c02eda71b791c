// Formwork removal in the current edition: the age question, the
// temperature bands, the accelerator, the largest strength at removal and
// the question of the strength required. What the answers both editions
// share give is tested over both (tests/edition2014/flow).

#include <gmock/gmock.h>

#include "platform/basic/text.h"
#include "questions/strength/strength_fixture.h"
#include "support/silent_dispatch.h"

namespace {

using ::testing::HasSubstr;
using Names = std::vector<std::string>;

// Every formwork test starts from class 30 under control A, with margin 3.5 and a governing limit
// of 0.66, on top of what the strength fixture prepares.
class FormworkTest : public StrengthTest {
protected:
    // Rck 30 under control A, whose limit 0.66 governs so far.
    void SetUp() override {
        // The base setup runs first, so the fields assigned after it are the ones the formwork
        // tests see.
        StrengthTest::SetUp();
        state().rckSel = 30;
        state().kDelta = 3.5;
        state().ACRcksel = 0.66;
        state().ACRiferimento = 0.66;
    }
    // Reads the bound as the caption text of the removal question, so expectations compare
    // formatted values such as "22,4" (decimal comma), not numbers.
    static std::string bound() { return control("frmQuery15_x_x_n", "lblRiferimento").caption; }
};

// The first question takes an age of 1, 3 or 7 days or "N".
TEST_F(FormworkTest, TheRemovalQuestionTakesAnAgeOrN) {
    open("frmQuery15");
    // Each refused answer empties the response box. "2" is not one of the offered ages, the
    // trailing space in "7 " is not trimmed away, and "S" is not the skip letter.
    for (const char* refused : {"2", "7 ", "S"}) {
        answer("frmQuery15", refused);
        EXPECT_EQ(control("frmQuery15", "txtResponse").text(), "") << refused;
    }
    // The skip letter is accepted in lower case and goes straight past the formwork questions to
    // the next one.
    answer("frmQuery15", "n");
    EXPECT_EQ(openQuestions(), Names{"frmQuery16"});
}

TEST_F(FormworkTest, RemovalAgeLeadsToTheBands) {
    struct Case {
        const char* age;
        bool coldestOffered;
    };
    // Only the 1-day age hides the coldest band, so band 1 is refused there and accepted for 3 and
    // 7 days.
    for (const Case& c : {Case{"1", false}, Case{"3", true}, Case{"7", true}}) {
        SCOPED_TRACE(c.age);
        open("frmQuery15");
        answer("frmQuery15", c.age);
        EXPECT_EQ(state().ggScassero, basic::val(c.age));
        EXPECT_EQ(openQuestions(), Names{"frmQuery15_x"});
        EXPECT_EQ(control("frmQuery15_x", "optScelta1").visible, c.coldestOffered);
        const testing_support::SilentDispatch silent;
        // Only an accepted band overwrites the marker, so comparing it after the click tells
        // acceptance from refusal.
        state().FormResponse = "unchanged";
        confirm("frmQuery15_x", "1");
        EXPECT_EQ(state().FormResponse, c.coldestOffered ? "1" : "unchanged");
        // Closing the band window inside an event lets the next case open a fresh one.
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
             // The first three cases read the 3-day value 40 at the band's percentage. Warm band 4
             // gives 40 × 65 % = 26 without asking about the accelerator. Band 2 without it gives
             // 40 × 70 % = 28, and the same 28 for cylinders becomes 28 × 0.8 = 22,4, shown with
             // its decimal.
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
        // Each case starts from a fresh design, so answers from the previous case do not carry
        // into it.
        baseDesign();
        state().Cubici = c.shape;
        state().additivoAerante = c.airReduction != 0;
        state().valRiduzioneAerante = static_cast<basic::Integer>(c.airReduction);
        state().ggScassero = static_cast<basic::Integer>(c.age);
        // Presetting the factor to 1 and the accelerator flag to true lets the checks below see
        // whether the band or the accelerator answer changed them.
        state().valGiornAddiScassero = 1;
        state().additivoScassero = true;  // from an earlier answer
        open("frmQuery15_x");
        answer("frmQuery15_x", c.band);
        EXPECT_EQ(state().tempScassero, c.tempScassero);
        // Only cold bands open the accelerator question, and its answer decides the factor applied
        // to the bound.
        if (c.accelerator) {
            EXPECT_EQ(openQuestions(), Names{"frmQuery15_x_x"});
            answer("frmQuery15_x_x", c.accelerator);
        }
        // A warm band does not ask and keeps the earlier answer.
        EXPECT_EQ(state().additivoScassero, !c.accelerator || basic::upper(c.accelerator) == "S");
        EXPECT_EQ(state().varTempScassero, c.percent);
        EXPECT_DOUBLE_EQ(state().valGiornAddiScassero, c.factor);
        // Whatever the band, the strength question at removal opens next, carrying the computed
        // bound in its caption.
        EXPECT_EQ(openQuestions(), Names{"frmQuery15_x_x_n"});
        EXPECT_EQ(bound(), c.bound);
        forms::app().runEvent([] { forms::form("frmQuery15_x_x_n").unload(); });
    }
}

TEST_F(FormworkTest, AcceleratorAnswerCheck) {
    open("frmQuery15_x_x");
    // Only a single S or N letter, in either case, passes. A word, an empty answer or another
    // letter keeps the question on screen.
    for (const char* refused : {"SI", "", "Y"}) {
        answer("frmQuery15_x_x", refused);
        EXPECT_TRUE(shown("frmQuery15_x_x")) << refused;
    }
}

TEST_F(FormworkTest, StrengthAtRemovalCheckAndQuestion) {
    forms::Window& w = open("frmQuery15_x_x_n");
    EXPECT_EQ(w.control("lblTesto1").caption,
              "Quale resistenza meccanica a compressione (Rcm) è richiesta ai fini dello scassero ?");
    // With the bound set by hand to 28,8, accepted answers run from 1 up to 28.8. A leading number
    // such as "12abc" counts as 12, while 28.9, values below 1, zero, an empty answer and plain
    // text are refused.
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
    // For cylinders the question names the strength fcm instead of Rcm, and the window reads the
    // shape when it opens.
    state().Cubici = "Cilindrici";
    EXPECT_EQ(open("frmQuery15_x_x_n").control("lblTesto1").caption,
              "Quale resistenza meccanica a compressione (fcm) è richiesta ai fini dello scassero ?");
}

TEST_F(FormworkTest, AMissingBandStopsTheAnswer) {
    // With a 3-day age, the earlier band 5-9 and bound 12 in place, answering band 5 reports a
    // missing entry naming the field and the band 24-30. Both values stay as they were and the
    // next question is never loaded.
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
