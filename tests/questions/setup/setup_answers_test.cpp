/*
 * Tests the setup questions of a new design: the structure type (frmQuery2), the curing
 * (frmQuery3) with its three steam-cycle windows, and the mineral-addition question (frmQuery3_5).
 * Each test seeds fields of the design state, answers a window through the WizardTest helpers, and
 * then checks the state, the panel labels and which question is open next. Going back with back()
 * or the dispatched code "IND" shows that reopening a window clears what its answer had written.
 * That lets one loop answer the same window again from a clean start.
 */
#include <string>
#include <vector>

#include "support/open_window.h"
#include "wizard/wizard_fixture.h"

namespace {

using Names = std::vector<std::string>;

class SetupAnswersTest : public WizardTest {
protected:
    void SetUp() override {
        WizardTest::SetUp();
        // nuovo() runs only after the base SetUp, so every test begins on a new design and answers
        // frmQuery2 first.
        nuovo();
    }
    // Natural or steam curing chosen, the addition question open.
    void toAdditions() {
        // Answer 1 at both windows picks the reinforced structure and natural curing, the shortest
        // way to the addition question.
        answer("frmQuery2", "1");
        answer("frmQuery3", "1");
        ASSERT_TRUE(shown("frmQuery3_5"));
    }
};

TEST_F(SetupAnswersTest, StructureSetsReinforcementAndClearsTheCover) {
    struct Case {
        const char* answer;
        bool armatura;
        const char* line;
    };
    for (const Case& c : {Case{"1", true, "STRUTTURA  ARMATA"}, Case{"2", false, "STRUTTURA  PRECOMPRESSA"}}) {
        SCOPED_TRACE(c.answer);
        // Both fields are seeded with the opposite of what the answer should leave: the cover is
        // 30 where 0 is expected, and the reinforcement flag is inverted. That way, passing shows
        // the answer actually wrote them.
        state().dimeCopriferro = 30;
        state().Armatura = !c.armatura;
        answer("frmQuery2", c.answer);
        EXPECT_EQ(state().Armatura, c.armatura);
        EXPECT_EQ(state().dimeCopriferro, 0);
        EXPECT_EQ(panel("lblArmata"), c.line);
        EXPECT_EQ(openQuestions(), Names{"frmQuery3"});
        // Back from frmQuery3 reopens frmQuery2 with lblArmata empty, so the next case answers the
        // same window from a clean line.
        back("frmQuery3");
        EXPECT_EQ(panel("lblArmata"), "");
    }
}

TEST_F(SetupAnswersTest, StructureTakesTheExposureRatioAboveThreeTenths) {
    // At the first question the class sets no limit yet: 2 is taken.
    state().ACRiferimento = 0.5;
    answer("frmQuery2", "1");
    EXPECT_EQ(state().ACRiferimento, 2);

    // A class limit of 0.3 is not above three tenths, so it is not taken. ACRiferimento ends at
    // 0.45, the value that both it and ACRiferimentoPrec already held.
    back("frmQuery3");
    state().valClasseEsposizione = 0.3;
    state().ACRiferimento = 0.45;
    state().ACRiferimentoPrec = 0.45;
    answer("frmQuery2", "2");
    EXPECT_EQ(state().ACRiferimento, 0.45);
}

TEST_F(SetupAnswersTest, CuringChoosesTheNextQuestion) {
    answer("frmQuery2", "1");
    // Answer 2 chooses steam: it sets Vapore, writes "Vapore : " on the panel and opens the first
    // steam window.
    answer("frmQuery3", "2");
    EXPECT_TRUE(state().Vapore);
    EXPECT_EQ(panel("lblVapore1"), "Vapore : ");
    EXPECT_EQ(openQuestions(), Names{"frmQuery3_v"});
    answer("frmQuery3_v", "3");

    // Back to natural curing: the cycle goes with the steps that set it.
    back("frmQuery3_v_x");
    back("frmQuery3_v");
    EXPECT_EQ(panel("lblVapore1"), "");
    answer("frmQuery3", "1");
    EXPECT_FALSE(state().Vapore);
    EXPECT_EQ(state().vaporePres, "");
    EXPECT_EQ(panel("lblVapore1"), "");
    EXPECT_EQ(openQuestions(), Names{"frmQuery3_5"});
}

TEST_F(SetupAnswersTest, SteamCycleAnswersStoreKeysAndTexts) {
    struct Case {
        const char* window;
        const char* answer;
        // Member pointers let one table cover the three steam steps, each writing its own key
        // field and text field.
        std::string session::DesignState::*key;
        std::string session::DesignState::*text;
        const char* label;
        const char* expectedKey;
        // In one row the two differ: for speed answer 2 the field stores "v:   16 - 25 " but the
        // label shows one space fewer.
        const char* stored;
        const char* shown;
        const char* next;
    };
    using S = session::DesignState;
    const Case cases[] = {
        {"frmQuery3_v", "1", &S::vaporePres, &S::deVaporePres, "lblVapore2", "1", "t: meno di 1 ", "t: meno di 1 ",
         "frmQuery3_v_x"},
        {"frmQuery3_v", "2", &S::vaporePres, &S::deVaporePres, "lblVapore2", "2", "t: 1 - 2  ", "t: 1 - 2  ",
         "frmQuery3_v_x"},
        {"frmQuery3_v", "3", &S::vaporePres, &S::deVaporePres, "lblVapore2", "3", "t: più di 2 ", "t: più di 2 ",
         "frmQuery3_v_x"},
        {"frmQuery3_v_x", "1", &S::vaporeVelo, &S::deVaporeVelo, "lblVapore3", "10", "v:   6 - 15 ", "v:   6 - 15 ",
         "frmQuery3_v_x_x"},
        {"frmQuery3_v_x", "2", &S::vaporeVelo, &S::deVaporeVelo, "lblVapore3", "20", "v:   16 - 25 ", "v:  16 - 25 ",
         "frmQuery3_v_x_x"},
        {"frmQuery3_v_x", "3", &S::vaporeVelo, &S::deVaporeVelo, "lblVapore3", "30", "v:  26 - 35 ", "v:  26 - 35 ",
         "frmQuery3_v_x_x"},
        {"frmQuery3_v_x_x", "1", &S::vaporeTemp, &S::deVaporeTemp, "lblVapore4", "50", "T: 40 - 55 ", "T: 40 - 55 ",
         "frmQuery3_5"},
        {"frmQuery3_v_x_x", "2", &S::vaporeTemp, &S::deVaporeTemp, "lblVapore4", "65", "T: 56 - 70 ", "T: 56 - 70 ",
         "frmQuery3_5"},
    };
    answer("frmQuery2", "1");
    answer("frmQuery3", "2");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.answer);
        // After a case's back() the window before it is open. For example, after the third case
        // back(frmQuery3_v_x) leaves frmQuery3_v shown. Answering "1" there reopens frmQuery3_v_x
        // for the fourth case.
        if (!shown(c.window)) answer(openQuestions().at(0), "1");
        answer(c.window, c.answer);
        EXPECT_EQ(state().*c.key, c.expectedKey);
        EXPECT_EQ(state().*c.text, c.stored);
        EXPECT_EQ(panel(c.label), c.shown);
        EXPECT_EQ(openQuestions(), Names{c.next});
        // Its Load clears the line when Back shows it again.
        back(c.next);
        EXPECT_EQ(panel(c.label), "");
    }
}

TEST_F(SetupAnswersTest, AdditionsFixTheCementOrLeadToTheCementQuestions) {
    struct Case {
        const char* answer;
        basic::Integer cenere;
        const char* tipo;
        const char* classe;
        basic::Integer conv;
        const char* addition;
        const char* cementLine;
        const char* next;
    };
    const Case cases[] = {
        {"1", 0, "", "", 0, "", "", "frmQuery4"},
        {"2", 1, "CEM I", "42.5 R", 425, " CV 10-15%", "Cemento selezionato : CEM I  42.5 R", "frmQuery5"},
        {"3", 2, "CEM I", "42.5 R", 425, " CV 20-25%", "Cemento selezionato : CEM I  42.5 R", "frmQuery5"},
        {"4", 3, "CEM I", "42.5 R", 425, " SF 10% (Il contenuto d'acqua d'impasto aumenterà del 5%)",
         "Cemento selezionato : CEM I  42.5 R", "frmQuery5"},
        {"5", 4, "CEM I", "52.5 R", 525, " SF 10% (Il contenuto d'acqua d'impasto aumenterà del 5%)",
         "Cemento selezionato : CEM I  52.5 R", "frmQuery5"},
    };
    toAdditions();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        answer("frmQuery3_5", c.answer);
        EXPECT_EQ(state().CenereOFumo, c.cenere);
        EXPECT_EQ(state().tpoCemento, c.tipo);
        EXPECT_EQ(state().codCemento, c.classe);
        EXPECT_EQ(state().convCemento, c.conv);
        EXPECT_EQ(panel("lblCenereFumo"), c.addition);
        EXPECT_EQ(panel("lblTpoCemento"), c.cementLine);
        EXPECT_TRUE(shown(c.next));
        EXPECT_EQ(openQuestions(), Names{c.next});

        // Back from the next question: the addition question starts clean.
        testing_support::aperta(c.next).unload();
        // "IND" is the Back code. Unloading the open window first and dispatching it directly must
        // reshow frmQuery3_5, with every field the case wrote reset.
        dispatch("IND");
        ASSERT_TRUE(shown("frmQuery3_5"));
        EXPECT_EQ(state().CenereOFumo, 0);
        EXPECT_EQ(state().tpoCemento, "");
        EXPECT_EQ(state().codCemento, "");
        EXPECT_EQ(state().convCemento, 0);
        EXPECT_EQ(panel("lblCenereFumo"), "");
        EXPECT_EQ(panel("lblTpoCemento"), "");
    }
}

TEST_F(SetupAnswersTest, AdditionAnswersAreExactDigits) {
    toAdditions();
    // Each text is refused: "6" and "0" lie outside the options, "1 " has a trailing space and
    // "CV" is not a digit.
    for (const char* text : {"6", "0", "1 ", "CV"}) {
        SCOPED_TRACE(text);
        answer("frmQuery3_5", text);
        EXPECT_TRUE(shown("frmQuery3_5"));
        EXPECT_EQ(control("frmQuery3_5", "txtResponse").text(), "");
    }
    // Conferma leaves the window visible until the handling closes it.
    confirm("frmQuery3_5", "2");
    // Once the handling runs, the window is unloaded, not just hidden, and answer 2 opens
    // frmQuery5 as in the table above.
    EXPECT_EQ(loaded("frmQuery3_5"), nullptr);
    EXPECT_TRUE(shown("frmQuery5"));
}

}  // namespace
