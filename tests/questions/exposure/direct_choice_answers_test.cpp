#include "platform/forms/application.h"
#include "questions/exposure/direct_choice_answers.h"
#include "rules/rules_fixture.h"
#include "wizard/form_stack.h"

using namespace questions;

namespace {

class DirectSelection : public RulesTest {
protected:
    // Each answer is "code:answer", the code naming the method that handles it.
    void answer(const std::string& step) {
        const std::string code = step.substr(0, step.find(':'));
        state().FormResponse = step.substr(step.find(':') + 1);
        if (code == "0_5") metodo0_5();
        else if (code == "1B") metodo1b();
        else if (code == "1B_X") metodo1b_x(kEsposizione);
        else if (code == "1B_X_F") metodo1b_x_f();
        else FAIL() << "unknown code " << code;
    }
    // The windows the methods retired, as the form stack holds them.
    static std::vector<std::string> retired() {
        std::vector<std::string> names;
        for (const wizard::VoceForm& v : wizard::pilaForm().voci) names.push_back(v.finestra);
        return names;
    }
};

TEST_F(DirectSelection, WholeChoicesInANewDesign) {
    struct Case {
        std::vector<std::string> answers;
        const char* cls;
        bool air;
        double classLimit;  // the class table's ratio, before the curve lowers it
        std::vector<std::string> retired;
    };
    const Case cases[] = {
        {{"1B:X0"}, "X0", false, 2, {"frmQuery1B"}},
        {{"1B:XD", "1B_X:XD1"}, "XD1", false, 0.55, {"frmQuery1B", "frmQuery1B_D"}},
        {{"1B:XC", "1B_X:XC2", "1B_X_F:N"}, "XC2", false, 0.6, {"frmQuery1B", "frmQuery1B_C", "frmQuery1B_X_F"}},
        {{"1B:XC", "1B_X:XC2", "1B_X_F:XF3"}, "XC2+XF3", true, 0.5, {"frmQuery1B", "frmQuery1B_C", "frmQuery1B_X_F"}},
        {{"1B:XS", "1B_X:XS3", "1B_X_F:XF1"}, "XS3+XF1", true, 0.45, {"frmQuery1B", "frmQuery1B_S", "frmQuery1B_X_F"}},
        {{"1B:XA", "1B_X:XA3", "1B_X_F:XF4"}, "XA3+XF4", true, 0.45, {"frmQuery1B", "frmQuery1B_A", "frmQuery1B_X_F"}},
        {{"1B:XF", "1B_X_F:XF2"}, "XF2", true, 0.5, {"frmQuery1B", "frmQuery1B_X_F"}},
        {{"1B:XC", "1B_X:XC4", "1B_X_F:N"}, "XC4", false, 0.5, {"frmQuery1B", "frmQuery1B_C", "frmQuery1B_X_F"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        fresh();
        for (const std::string& step : c.answers) answer(step);
        session::DesignState& s = state();
        EXPECT_EQ(s.classeEsposizione, c.cls);
        EXPECT_EQ(s.additivoAerante, c.air);
        EXPECT_EQ(s.valRiduzioneAerante, c.air ? 20 : 0);
        EXPECT_DOUBLE_EQ(s.accValCE, c.classLimit);
        EXPECT_EQ(retired(), c.retired);
        EXPECT_TRUE(shown("frmQuery13"));
        EXPECT_EQ(caption("lblClasseEsposizioneVal").rfind(c.cls, 0), 0u) << caption("lblClasseEsposizioneVal");
    }
}

TEST_F(DirectSelection, WindowsOfTheChoice) {
    struct Case {
        std::vector<std::string> answers;
        const char* next;
    };
    const Case cases[] = {
        {{"0_5:S"}, "frmQuery1B"},
        {{"0_5:N"}, "frmQuery1"},
        {{"1B:XA"}, "frmQuery1B_A"},
        {{"1B:XS"}, "frmQuery1B_S"},
        {{"1B:XD", "1B_X:XD2"}, "frmQuery1B_X_F"},
        {{"1B:XS", "1B_X:XS1"}, "frmQuery1B_X_F"},
        {{"1B:XF"}, "frmQuery1B_X_F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.back());
        fresh();
        for (const std::string& step : c.answers) answer(step);
        EXPECT_TRUE(shown(c.next));
        EXPECT_FALSE(shown("frmQuery13"));
        EXPECT_EQ(state().classeEsposizione, c.answers.size() == 2 ? c.answers.back().substr(5) : "");
    }
    // Option N is offered after a class of the freeze-thaw set, not after the family XF.
    fresh();
    answer("1B:XC");
    answer("1B_X:XC2");
    EXPECT_TRUE(forms::form("frmQuery1B_X_F").control("optScelta1").visible);
    fresh();
    answer("1B:XF");
    EXPECT_FALSE(forms::form("frmQuery1B_X_F").control("optScelta1").visible);
    EXPECT_EQ(retired(), std::vector<std::string>{"frmQuery1B"});
}

// Back restores none of these fields: the answers given again start from
// what the earlier pass left.
TEST_F(DirectSelection, AnswersGivenAgainAfterBack) {
    // A freeze-thaw class chosen again replaces the one joined before.
    answer("1B:XC");
    answer("1B_X:XC2");
    answer("1B_X_F:XF1");
    answer("1B_X_F:XF3");
    EXPECT_EQ(state().classeEsposizione, "XC2+XF3");

    // The family XF after a class: the freeze-thaw code is the whole class.
    fresh();
    answer("1B:XC");
    answer("1B_X:XC1");
    answer("1B:XF");
    answer("1B_X_F:XF2");
    EXPECT_EQ(state().classeEsposizione, "XF2");
    answer("1B_X_F:XF4");
    EXPECT_EQ(state().classeEsposizione, "XF4");

    // X0 after a class that set a limit: no limit, as the guided road does.
    fresh();
    answer("1B:XD");
    answer("1B_X:XD1");
    answer("1B:X0");
    EXPECT_EQ(state().classeEsposizione, "X0");
    EXPECT_DOUBLE_EQ(state().accValCE, 2);

    // "N" with no class left: no limit rather than 0.
    fresh();
    state().classeEsposizione = "";
    answer("1B_X_F:N");
    EXPECT_DOUBLE_EQ(state().accValCE, 2);
    EXPECT_GT(state().valClasseEsposizione, 0);
}

TEST_F(DirectSelection, CodeNobodySendsDoesNothing) {
    state().classeEsposizione = "XC3";
    metodo0_3();
    EXPECT_EQ(state().classeEsposizione, "XC3");
    EXPECT_TRUE(retired().empty());
    EXPECT_TRUE(forms::app().loadedWindows().empty());
}

}  // namespace
