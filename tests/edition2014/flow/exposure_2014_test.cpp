// The earlier edition's exposure answers: the direct choice through its two
// yes/no questions, and the guided classes with a 15 % air reduction.

#include "edition2014/flow/flow_fixture.h"
#include "panel/panel_lines.h"

#include <tuple>

namespace {

using Names = std::vector<std::string>;

// Both helpers start at frmQuery0_5: "S" picks the class directly, "N" takes the guided questions,
// and the remaining answers follow in window order.
class Exposure2014Test : public Flow2014Test {
protected:
    static void direct(const std::vector<std::string>& answers) {
        open("frmQuery0_5");
        answer("frmQuery0_5", "S");
        // walk answers whichever single question window is open, so each answer list must follow
        // the order in which the windows open.
        walk(answers);
    }
    static void guided(const std::vector<std::string>& answers) {
        open("frmQuery0_5");
        answer("frmQuery0_5", "N");
        walk(answers);
    }
};

TEST_F(Exposure2014Test, ChoicesSettleTheClass) {
    struct Case {
        std::vector<std::string> answers;
        const char* cls;
        bool air;
        // held is the class stored before the walk starts; the empty default means no class.
        const char* held = "";
    };
    // Each case gives its answers after the direct choice, then the class and whether air
    // entrainment is set. For example, XC2 with frost "S" and de-icing "N" gives XC2+XF3, and a
    // lowercase "s" counts as "S".
    const Case cases[] = {
        {{"XF", "S"}, "XF4", true},
        {{"XF", "S"}, "XF4", true, "   "},  // a class of blanks counts as none
        {{"XF", "N"}, "XF3", true},
        {{"XF", "s"}, "XF4", true},
        {{"XC", "XC2", "S", "N"}, "XC2+XF3", true},
        {{"XC", "XC2", "S", "S"}, "XC2+XF4", true},
        {{"XC", "XC2", "N"}, "XC2", false},
        {{"XD", "XD1"}, "XD1", false},
        {{"X0"}, "X0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        // SetUp and TearDown run by hand around each case, so every case starts from a fresh state
        // and a rewritten database.
        SetUp();
        state().classeEsposizione = c.held;
        direct(c.answers);
        EXPECT_EQ(state().classeEsposizione, c.cls);
        EXPECT_EQ(state().additivoAerante, c.air);
        // The reduction is 15 only when air entrainment is set, and 0 otherwise.
        EXPECT_EQ(state().valRiduzioneAerante, c.air ? 15 : 0);
        // Every direct choice ends at the same next window, frmQuery13.
        EXPECT_EQ(openQuestions(), Names{"frmQuery13"});
        TearDown();
    }
}

TEST_F(Exposure2014Test, YesNoWindowsTakeExactlySOrN) {
    direct({"XF"});
    ASSERT_EQ(openQuestions(), Names{"frmQuery1B_X_F_X"});
    // A leading space, "SI" or a class name are each refused: the box is cleared and the window
    // stays open.
    for (const char* refused : {" S", "SI", "XF4"}) {
        answer("frmQuery1B_X_F_X", refused);
        EXPECT_EQ(control("frmQuery1B_X_F_X", "txtResponse").text(), "");
    }
    EXPECT_EQ(openQuestions(), Names{"frmQuery1B_X_F_X"});
    // Double-clicking the first option answers like "N" and gives XF3.
    dblClick("frmQuery1B_X_F_X", "optScelta1");
    EXPECT_EQ(state().classeEsposizione, "XF3");
}

TEST_F(Exposure2014Test, BackToTheDeIcingQuestionThenTheSameAnswerGivesTheSameClass) {
    direct({"XC", "XC2", "S", "S"});
    ASSERT_EQ(state().classeEsposizione, "XC2+XF4");
    // Going back from frmQuery13 undoes the de-icing answer: the class returns to XC2 and both air
    // settings reset, so a repeated "S" gives XC2+XF4 again rather than adding to it.
    back("frmQuery13");
    ASSERT_EQ(openQuestions(), Names{"frmQuery1B_X_F_X"});
    EXPECT_EQ(state().classeEsposizione, "XC2");
    EXPECT_FALSE(state().additivoAerante);
    EXPECT_EQ(state().valRiduzioneAerante, 0);
    walk({"S"});
    EXPECT_EQ(state().classeEsposizione, "XC2+XF4");
}

TEST_F(Exposure2014Test, BackToTheFreezeThawQuestionThenNoSettlesTheClassHeld) {
    direct({"XC", "XC2", "S"});
    ASSERT_EQ(openQuestions(), Names{"frmQuery1B_X_F_X"});
    // One more step back reaches the freeze–thaw question, where "N" keeps XC2 without air and
    // moves straight to frmQuery13.
    back("frmQuery1B_X_F_X");
    ASSERT_EQ(openQuestions(), Names{"frmQuery1B_X_F"});
    walk({"N"});
    EXPECT_EQ(state().classeEsposizione, "XC2");
    EXPECT_FALSE(state().additivoAerante);
    EXPECT_EQ(openQuestions(), Names{"frmQuery13"});
}

TEST_F(Exposure2014Test, GuidedClassesCountFifteenPercent) {
    struct Case {
        std::vector<std::string> answers;
        const char* cls;
        double limit;
        bool air;
        const char* next = "frmQuery13";
    };
    // Answers follow the guided "N"; limit is valClasseEsposizione. For example, "5", "1", "S"
    // gives XS1+XF3 at 0.5 with air, while "N" there gives XC4+XS1 without air.
    const Case cases[] = {
        {{"3", "N", "S", "S"}, "XF4", 0.45, true},  // external, de-icing salts: XF alone
        {{"3", "N", "S", "N"}, "XF3", 0.5, true},
        {{"5", "1", "S"}, "XS1+XF3", 0.5, true},
        {{"5", "1", "N"}, "XC4+XS1", 0.5, false},
        {{"5", "3", "S"}, "XF3+XS3", 0.45, true},
        {{"5", "3", "N"}, "XC4+XS3", 0.45, false},
        {{"6", "1", "S"}, "XF3+XC2", 0.5, true},
        {{"6", "2", "S"}, "XF3+XA3", 0.45, true},
        {{"6", "3", "S"}, "XF3+XD2", 0.5, true},
        {{"6", "1", "N"}, "XC2", 0.6, false},
        // Frost on the part above ground: the de-icing question follows with
        // the class still XC4; without frost the sulphate question.
        {{"4", "2", "N", "S"}, "XC4", 0.5, true, "frmQuery1_4_2_n_s"},
        {{"4", "2", "N", "N"}, "XC4", 0.5, false, "frmQuery1_4_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        SetUp();
        guided(c.answers);
        EXPECT_EQ(state().classeEsposizione, c.cls);
        // The limits are doubles, so the check uses EXPECT_DOUBLE_EQ.
        EXPECT_DOUBLE_EQ(state().valClasseEsposizione, c.limit);
        EXPECT_EQ(state().additivoAerante, c.air);
        EXPECT_EQ(state().valRiduzioneAerante, c.air ? 15 : 0);
        EXPECT_EQ(openQuestions(), Names{c.next});
        TearDown();
    }
}

TEST_F(Exposure2014Test, FrostOnAggressiveWaterPrefixesTheAgentsClass) {
    // Each tuple holds the agents typed at code 1_6_4, the class expected after frost "S", and its
    // limit. Agents "8;" give XA3 with the acid-protection text at 0.45, and "2;" give XA1 at 0.5.
    const std::tuple<const char*, const char*, double> cases[] = {
        {"8;", "XF3+XA3 + protezione antiacidi", 0.45},
        {"2;", "XF3+XA1", 0.5},
    };
    for (const auto& [agents, cls, limit] : cases) {
        SCOPED_TRACE(cls);
        SetUp();
        guided({"6", "4"});
        // give sets the response and dispatches 1_6_4 directly, without typing into its window.
        give("1_6_4", agents);
        walk({"S"});
        EXPECT_EQ(state().classeEsposizione, cls);
        EXPECT_DOUBLE_EQ(state().valClasseEsposizione, limit);
        EXPECT_EQ(state().valRiduzioneAerante, 15);
        EXPECT_EQ(openQuestions(), Names{"frmQuery13"});
        TearDown();
    }
}

TEST_F(Exposure2014Test, BuriedStructureWindowEmptiesTheStructureLine) {
    // The structure line is set first, so the test can see that opening frmQuery1_4 empties it.
    panel::getArm("Struttura Armata");
    open("frmQuery1_4");
    EXPECT_EQ(panel("lblArmata"), "");
}

}  // namespace
