/*
 * Drives the wizard's dispatcher through the WizardTest fixture: nuovo starts a design, answer and
 * back move between question windows, and dispatch sends raw codes. wizard::contaForm counts the
 * windows stacked by answering, and wizard::kFormSlots is the stack's size. Each test checks which
 * question windows are open, how many are stacked and which design fields a move sets or restores.
 * FullStackTest registers one window more than the stack holds, to show what a full stack drops.
 */
#include <string>
#include <vector>

#include "wizard_fixture.h"

namespace {

using Names = std::vector<std::string>;

class DispatcherTest : public WizardTest {};

TEST_F(DispatcherTest, CodesOutsideTheTableDoNothing) {
    nuovo();
    answer("frmQuery2", "1");
    ASSERT_TRUE(shown("frmQuery3"));
    const auto before = state().ACRiferimento;
    // Each code differs from a table code only by case, a suffix, a blank or being empty. Since
    // "IND" acts elsewhere and "ind" does not, lookup is exact and case-sensitive.
    for (const char* code : {"3_v", "", "EAG", "ind", " 3", "1b"}) {
        SCOPED_TRACE(code);
        // A fitting answer is set on every pass, so a handler that had been found would have acted
        // on it.
        state().FormResponse = "2";
        dispatch(code);
        EXPECT_EQ(wizard::contaForm(), 1);
        EXPECT_TRUE(shown("frmQuery3"));
        EXPECT_EQ(openQuestions(), Names{"frmQuery3"});
        EXPECT_FALSE(state().Vapore);
        EXPECT_EQ(state().ACRiferimento, before);
    }
}

TEST_F(DispatcherTest, NewDesignResetsTheRunAndShowsTheFirstQuestion) {
    forms::form("frmQuery1").show();
    forms::form("frmQuery3").show();
    // Five loads fill five slots with the same window. Nuovo must still bring the count to 0.
    for (int i = 0; i < 5; ++i) wizard::caricaForm("frmQuery3");
    state().ACRcksel = 0.45;
    state().ACImpermeabile = 0;
    state().rckCE = 30;
    state().valClasseEsposizione = 0.5;
    state().TipoNorma = 2;

    nuovo();

    EXPECT_EQ(wizard::contaForm(), 0);
    EXPECT_EQ(loaded("frmQuery1"), nullptr);
    EXPECT_TRUE(shown("frmQuery2"));
    // A question window of the earlier design does not stay beside the new one.
    EXPECT_EQ(openQuestions(), Names{"frmQuery2"});
    EXPECT_EQ(state().TabForm, "2");
    EXPECT_EQ(state().ACRcksel, 2);
    EXPECT_EQ(state().ACImpermeabile, 2);
    EXPECT_EQ(state().valClasseEsposizione, 2);
    EXPECT_EQ(state().rckCE, 0);
    EXPECT_EQ(state().TipoNorma, 1);
}

TEST_F(DispatcherTest, ThePrologueClosesTheAnsweringAndEveryStackedWindow) {
    wizard::caricaForm("frmQuery2");
    forms::form("frmQuery2").show();
    forms::form("frmQuery3").show();
    forms::form("frmQuery3_v").show();
    // Only frmQuery2 was stacked, so the count goes from 1 to 2: the prologue stacks frmQuery3 as
    // well. frmQuery3_v, neither stacked nor answering, stays open.
    forms::app().runEvent([] { wizard::prologo("frmQuery3"); });
    EXPECT_EQ(openQuestions(), Names{"frmQuery3_v"});
    EXPECT_EQ(wizard::contaForm(), 2);
}

TEST_F(DispatcherTest, BackWalksTheStackOneWindowAtATime) {
    nuovo();
    answer("frmQuery2", "1");
    answer("frmQuery3", "2");
    answer("frmQuery3_v", "1");
    // The three answers stack frmQuery2, frmQuery3 and frmQuery3_v. Each back unstacks one window
    // and reopens it, setting TabForm from it ("3_V").
    ASSERT_EQ(wizard::contaForm(), 3);

    back("frmQuery3_v_x");
    EXPECT_EQ(openQuestions(), Names{"frmQuery3_v"});
    EXPECT_EQ(state().TabForm, "3_V");
    EXPECT_EQ(wizard::contaForm(), 2);

    back("frmQuery3_v");
    EXPECT_EQ(openQuestions(), Names{"frmQuery3"});
    EXPECT_EQ(wizard::contaForm(), 1);

    // Answered again, it goes back into the same slot.
    answer("frmQuery3", "2");
    EXPECT_EQ(openQuestions(), Names{"frmQuery3_v"});
    EXPECT_EQ(wizard::contaForm(), 2);
    back("frmQuery3_v");
    back("frmQuery3");
    EXPECT_EQ(openQuestions(), Names{"frmQuery2"});
    EXPECT_EQ(wizard::contaForm(), 0);
}

TEST_F(DispatcherTest, BackPutsTheDesignBackAsTheWindowFoundIt) {
    nuovo();
    answer("frmQuery2", "1");
    // This is the design as frmQuery3 found it. Backing onto frmQuery3 must put Vapore,
    // vaporePres, ACRiferimento and the panel line back to these values.
    const session::DesignState asked = state();
    const std::string curingLine = panel("lblVapore1");
    answer("frmQuery3", "2");
    answer("frmQuery3_v", "1");
    state().ACRiferimentoPrec = 0.45;
    state().ACRiferimento = 0.6;

    back("frmQuery3_v_x");
    back("frmQuery3_v");
    ASSERT_TRUE(shown("frmQuery3"));
    EXPECT_EQ(state().Vapore, asked.Vapore);
    EXPECT_EQ(state().vaporePres, asked.vaporePres);
    EXPECT_EQ(state().ACRiferimento, asked.ACRiferimento);
    EXPECT_EQ(panel("lblVapore1"), curingLine);
}

TEST_F(DispatcherTest, BackWithNothingAnsweredLeavesTheWindowInPlace) {
    forms::form("frmQuery3").show();
    // With nothing stacked, back leaves ACRiferimento at 2 rather than taking the 0.45 from
    // ACRiferimentoPrec.
    state().ACRiferimentoPrec = 0.45;
    back("frmQuery3");
    EXPECT_TRUE(shown("frmQuery3"));
    EXPECT_EQ(state().TabForm, "3");
    EXPECT_EQ(state().ACRiferimento, 2);

    // The "IND" code takes the same back path and leaves things just as they are.
    dispatch("IND");
    EXPECT_TRUE(shown("frmQuery3"));
    EXPECT_EQ(state().ACRiferimento, 2);
}

TEST_F(DispatcherTest, BackFromAWindowShownAgainShowsItOnceMore) {
    // frmQuery3 answered, then shown again as a refused answer would be:
    // it is on the stack and open at once.
    wizard::caricaForm("frmQuery2");
    wizard::caricaForm("frmQuery3");
    forms::form("frmQuery3").show();
    // The text is typed so that a cleared box can show the window was opened anew.
    type("frmQuery3", "x");

    back("frmQuery3");
    ASSERT_TRUE(shown("frmQuery3"));
    EXPECT_EQ(control("frmQuery3", "txtResponse").text(), "");  // opened anew
    EXPECT_EQ(wizard::contaForm(), 1);

    back("frmQuery3");
    EXPECT_EQ(openQuestions(), Names{"frmQuery2"});
}

class FullStackTest : public DispatcherTest {
protected:
    static std::string window(int i) { return "frmQueryW" + std::to_string(i); }
    void SetUp() override {
        DispatcherTest::SetUp();
        // kFormSlots + 1 windows, one more than the stack holds.
        for (int i = 0; i <= wizard::kFormSlots; ++i) registerPlain(window(i));
    }
};

TEST_F(FullStackTest, AFullStackDropsItsOldestWindow) {
    for (int i = 0; i <= wizard::kFormSlots; ++i) wizard::caricaForm(window(i));
    // The first window, frmQueryW0, is the one dropped.
    EXPECT_EQ(wizard::contaForm(), wizard::kFormSlots);

    // Back walks the latest 121 windows, newest first.
    for (int i = wizard::kFormSlots; i >= 1; --i) {
        dispatch("IND");
        ASSERT_TRUE(shown(window(i))) << i;
        // Each window is unloaded so that the next back has to show the one below it.
        loaded(window(i))->unload();
    }
    EXPECT_EQ(wizard::contaForm(), 0);
    // With the stack empty, back does not bring the dropped window back.
    dispatch("IND");
    EXPECT_EQ(loaded(window(0)), nullptr);
    EXPECT_TRUE(forms::app().loadedWindows().empty());
}

TEST_F(FullStackTest, NewDesignEmptiesAFullStack) {
    for (int i = 0; i <= wizard::kFormSlots; ++i) wizard::caricaForm(window(i));
    nuovo();
    EXPECT_EQ(wizard::contaForm(), 0);
    // After nuovo, answering the first question stacks it again as the only window.
    answer("frmQuery2", "2");
    EXPECT_EQ(wizard::contaForm(), 1);
    back("frmQuery3");
    EXPECT_EQ(openQuestions(), Names{"frmQuery2"});
}

}  // namespace
