// The earlier edition's exposure answers: the direct choice through its two
// yes/no questions, and the guided classes with a 15 % air reduction.

#include "edition2014/flow/flow_fixture.h"

namespace {

using Names = std::vector<std::string>;

class Exposure2014Test : public Flow2014Test {
protected:
    static void direct(const std::vector<std::string>& answers) {
        open("frmQuery0_5");
        answer("frmQuery0_5", "S");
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
    };
    const Case cases[] = {
        {{"XF", "S"}, "XF4", true},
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
        SetUp();
        direct(c.answers);
        EXPECT_EQ(state().classeEsposizione, c.cls);
        EXPECT_EQ(state().additivoAerante, c.air);
        EXPECT_EQ(state().valRiduzioneAerante, c.air ? 15 : 0);
        EXPECT_EQ(openQuestions(), Names{"frmQuery13"});
        TearDown();
    }
}

TEST_F(Exposure2014Test, YesNoWindowsTakeExactlySOrN) {
    direct({"XF"});
    ASSERT_EQ(openQuestions(), Names{"frmQuery1B_X_F_X"});
    for (const char* refused : {" S", "SI", "XF4"}) {
        answer("frmQuery1B_X_F_X", refused);
        EXPECT_EQ(control("frmQuery1B_X_F_X", "txtResponse").text(), "");
    }
    EXPECT_EQ(openQuestions(), Names{"frmQuery1B_X_F_X"});
    dblClick("frmQuery1B_X_F_X", "optScelta1");
    EXPECT_EQ(state().classeEsposizione, "XF3");
}

TEST_F(Exposure2014Test, BackToTheDeIcingQuestionStartsFromAnEmptyClass) {
    direct({"XC", "XC2", "S", "S"});
    ASSERT_EQ(state().classeEsposizione, "XC2+XF4");
    back("frmQuery13");
    ASSERT_EQ(openQuestions(), Names{"frmQuery1B_X_F_X"});
    EXPECT_EQ(state().classeEsposizione, "");
    EXPECT_FALSE(state().additivoAerante);
    EXPECT_EQ(state().valRiduzioneAerante, 0);
    walk({"S"});
    EXPECT_EQ(state().classeEsposizione, "XF4");
}

TEST_F(Exposure2014Test, GuidedClassesCountFifteenPercent) {
    struct Case {
        std::vector<std::string> answers;
        const char* cls;
        bool air;
    };
    const Case cases[] = {
        {{"3", "N", "S", "S"}, "XF4", true},  // external, de-icing salts: XF alone
        {{"3", "N", "S", "N"}, "XF3", true},
        {{"5", "1", "S"}, "XS1+XF3", true},
        {{"5", "1", "N"}, "XC4+XS1", false},
        {{"6", "1", "S"}, "XF3+XC2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        SetUp();
        guided(c.answers);
        EXPECT_EQ(state().classeEsposizione, c.cls);
        EXPECT_EQ(state().valRiduzioneAerante, c.air ? 15 : 0);
        EXPECT_EQ(openQuestions(), Names{"frmQuery13"});
        TearDown();
    }
}

TEST_F(Exposure2014Test, BuriedStructureWindowEmptiesTheStructureLine) {
    rules::sfondo().getArm("Struttura Armata");
    open("frmQuery1_4");
    EXPECT_EQ(panel("lblArmata"), "");
}

} // namespace
