// The direct choice of a known exposure class through its windows.

#include <string>
#include <vector>

#include "exposure_fixture.h"
#include "support/open_window.h"
#include "support/painted_panel.h"

namespace {

using Names = std::vector<std::string>;

// Tests the direct route for a class already known. After "S" on frmQuery0_5, frmQuery1B takes the
// family, a window per family such as frmQuery1B_C takes the class, and classes of the freeze-thaw
// set then meet frmQuery1B_X_F. direct opens frmQuery0_5 and walks the answers through whichever
// single question window is open at each step. Each finished choice sets the class, the ratio
// limit, the air flag and a 20 air reduction when air is on, and ends on frmQuery13.
class DirectChoiceTest : public ExposureTest {
protected:
    // From the question whether the class is known, "S", then the answers.
    static void direct(const std::vector<std::string>& answers) {
        open("frmQuery0_5");
        answer("frmQuery0_5", "S");
        walk(answers);
    }
};

TEST_F(DirectChoiceTest, ChoicesSettleTheClass) {
    struct Case {
        std::vector<std::string> answers;
        const char* classe;
        double limit;  // the class table's, before the class strength
        bool air;
    };
    // Joining a freeze-thaw class can lower the limit: XC2 alone gives 0.6, XC2+XF3 gives 0.5.
    const Case cases[] = {
        {{"X0"}, "X0", 2, false},
        {{"XD", "XD1"}, "XD1", 0.55, false},
        {{"XD", "XD3"}, "XD3", 0.45, false},
        {{"XS", "XS2"}, "XS2", 0.45, false},
        {{"XC", "XC2", "N"}, "XC2", 0.6, false},
        {{"XC", "XC4", "N"}, "XC4", 0.5, false},
        {{"XC", "XC2", "XF3"}, "XC2+XF3", 0.5, true},
        {{"XS", "XS3", "XF1"}, "XS3+XF1", 0.45, true},
        {{"XA", "XA3", "XF4"}, "XA3+XF4", 0.45, true},
        {{"XF", "XF2"}, "XF2", 0.5, true},
        {{"xf", "xf1"}, "XF1", 0.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classe);
        SetUp();
        direct(c.answers);
        EXPECT_EQ(state().classeEsposizione, c.classe);
        EXPECT_EQ(state().accValCE, c.limit);
        EXPECT_EQ(state().additivoAerante, c.air);
        EXPECT_EQ(state().valRiduzioneAerante, c.air ? 20 : 0);
        EXPECT_EQ(openQuestions(), Names{"frmQuery13"});
        TearDown();
    }
}

TEST_F(DirectChoiceTest, ClassesOfTheFreezeThawSetAskForIt) {
    // Each of these classes stops on the freeze-thaw window with its N option shown.
    for (const auto& path : {std::vector<std::string>{"XD", "XD2"},
                             {"XS", "XS1"},
                             {"XS", "XS3"},
                             {"XA", "XA3"},
                             {"XC", "XC2"},
                             {"XC", "XC4"}}) {
        SCOPED_TRACE(path.back());
        SetUp();
        direct(path);
        EXPECT_EQ(openQuestions(), Names{"frmQuery1B_X_F"});
        EXPECT_TRUE(control("frmQuery1B_X_F", "optScelta1").visible);
        TearDown();
    }
}

TEST_F(DirectChoiceTest, ClassWindowsTestTheirCodes) {
    direct({"XC"});
    // In the XC window option 4 is hidden while option 5 carries XC4.
    EXPECT_FALSE(control("frmQuery1B_C", "optScelta4").visible);
    EXPECT_EQ(control("frmQuery1B_C", "optScelta5").caption, "  XC4");
    // A leading blank makes " XC2" a refusal; the box is emptied and the window stays.
    answer("frmQuery1B_C", " XC2");
    EXPECT_EQ(openQuestions(), Names{"frmQuery1B_C"});
    EXPECT_EQ(control("frmQuery1B_C", "txtResponse").text(), "");
    // XC5 is not a class of this window, so it is refused too.
    answer("frmQuery1B_C", "XC5");
    EXPECT_EQ(openQuestions(), Names{"frmQuery1B_C"});
    answer("frmQuery1B_C", "xc2");
    // The accepted lower-case answer is kept upper-cased in FormResponse.
    EXPECT_EQ(state().FormResponse, "XC2");
    EXPECT_EQ(openQuestions(), Names{"frmQuery1B_X_F"});

    // Starts again from a new design to check the XS window, whose caption is empty.
    SetUp();
    direct({"XS"});
    EXPECT_EQ(testing_support::aperta("frmQuery1B_S").caption, "");
    confirm("frmQuery1B_S", "XS3");
    EXPECT_EQ(openQuestions(), Names{"frmQuery1B_X_F"});
}

TEST_F(DirectChoiceTest, FreezeThawFamilyHasNoNone) {
    direct({"XF"});
    // The XF family shows no N option, and typed N is refused with the box emptied.
    EXPECT_FALSE(control("frmQuery1B_X_F", "optScelta1").visible);
    answer("frmQuery1B_X_F", "N");
    EXPECT_EQ(openQuestions(), Names{"frmQuery1B_X_F"});
    EXPECT_EQ(control("frmQuery1B_X_F", "txtResponse").text(), "");
    // A double click on option 5 picks XF4 without typing.
    dblClick("frmQuery1B_X_F", "optScelta5");
    EXPECT_EQ(state().classeEsposizione, "XF4");
}

TEST_F(DirectChoiceTest, FreezeThawWindowSwitchesAirOffWhenItLoads) {
    direct({"XC", "XC2", "XF3"});
    ASSERT_TRUE(state().additivoAerante);
    // Going back from frmQuery13 reloads the freeze-thaw window, whose load resets air and its 20
    // reduction and hides the class on the panel.
    backFromImpermeability();
    EXPECT_EQ(openQuestions(), Names{"frmQuery1B_X_F"});
    EXPECT_FALSE(state().additivoAerante);
    EXPECT_EQ(state().valRiduzioneAerante, 0);
    EXPECT_FALSE(testing_support::pannelloDipinto().control("lblClasseEsposizione").visible);
    // Chosen again: the class of the class window with the new one.
    answer("frmQuery1B_X_F", "XF4");
    // The class from XC2's window is joined again with the new choice, giving XC2+XF4.
    EXPECT_EQ(state().classeEsposizione, "XC2+XF4");
}

TEST_F(DirectChoiceTest, KnownClassQuestionLeadsBothWays) {
    open("frmQuery0_5");
    // Opening the known-class question sets TabForm to its code.
    EXPECT_EQ(state().TabForm, "0_5");
    answer("frmQuery0_5", "s");
    EXPECT_EQ(openQuestions(), Names{"frmQuery1B"});
    back("frmQuery1B");
    EXPECT_EQ(openQuestions(), Names{"frmQuery0_5"});
    answer("frmQuery0_5", "N");
    EXPECT_EQ(openQuestions(), Names{"frmQuery1"});
    // "x" is no answer for the guided first question, so frmQuery1 stays open.
    answer("frmQuery1", "x");
    EXPECT_EQ(openQuestions(), Names{"frmQuery1"});
}

}  // namespace
