// The name question (22) and the detail question (23): what passes, what
// is stored under which name, and where Back leads.

#include "completion_fixture.h"
#include "panel/panel_lines.h"
#include "panel/summary_panel.h"
#include "platform/forms/user_actions.h"
#include "support/open_window.h"
#include "support/painted_panel.h"
#include "wizard/form_stack.h"

namespace completiontest {
namespace {

// Tests the name question (frmQuery22) and the detail question (frmQuery23). SetUp puts frmQuery21
// on the form stack and shows frmQuery22, so each test starts where the density answer leaves the
// wizard. A name is trimmed of blanks of any kind and upper-cased before it is stored in MIXFILE.
// "N" alone keeps the unsaved name "momentaneo". An existing name is replaced only when the test
// has queued Yes on the message port before answering. The detail answer decides whether frmSfondo
// stays, and closing frmStampaVapore then leads to frmQuery24 or ends the design.
class SaveTest : public CompletionTest {
protected:
    void SetUp() override {
        CompletionTest::SetUp();
        // As the density answer leaves it: 21 on the stack, the name asked.
        wizard::caricaForm("frmQuery21");
        show("frmQuery22");
    }
    // Binds the name as a parameter, so names with a quote such as "L'ARCO" are counted as typed.
    long long designs(const std::string& name) { return count("SELECT 1 FROM MIXFILE WHERE NOMEMIX = ?", {name}); }
};

TEST_F(SaveTest, TheWindowsSetTheirCodesAndPlaces) {
    EXPECT_EQ(state().TabForm, "22");
    EXPECT_EQ(testing_support::aperta("frmQuery22").top, 5730);
    EXPECT_EQ(control("frmQuery22", "txtResponse").width, 2892);
    EXPECT_EQ(control("frmQuery22", "cmdConferm").top, 2400);
    EXPECT_EQ(control("frmQuery22", "lblDesc2").caption, "Nome =  Nome che si intende assegnare");
    answer("frmQuery22", "N");
    EXPECT_EQ(state().TabForm, "23");
    EXPECT_EQ(control("frmQuery23", "txtResponse").top, 2640);
    EXPECT_EQ(testing_support::aperta("frmQuery23").find("cmdBack"), nullptr);
}

TEST_F(SaveTest, NameAnswersAreStoredTrimmedAndUpperCasedAndNAloneIsNotStored) {
    struct Case {
        const char* typed;
        const char* nomeFile;
        bool stored;
    };
    // Each case shows frmQuery22 again because a passing answer unloads it and opens frmQuery23.
    for (const Case& c :
         {Case{"n", "momentaneo", false}, Case{"N", "momentaneo", false}, Case{" n ", "momentaneo", false},
          // Blanks of every kind, as a copy from a spreadsheet brings them.
          Case{"\u00A0n\t", "momentaneo", false}, Case{"ponte a", "PONTE A", true},
          Case{"  ponte  b ", "PONTE  B", true}, Case{"momentaneo", "MOMENTANEO", true}, Case{"l'arco", "L'ARCO", true},
          Case{"ponte c\u00A0", "PONTE C", true}, Case{"\t\u3000ponte\u2009d\u202F", "PONTE\u2009D", true}}) {
        SCOPED_TRACE(c.typed);
        show("frmQuery22");
        confirm("frmQuery22", c.typed);
        EXPECT_EQ(state().nomeFile, c.nomeFile);
        EXPECT_EQ(designs(c.nomeFile), c.stored ? 1 : 0);
        EXPECT_TRUE(shown("frmQuery23"));
        EXPECT_EQ(loaded("frmQuery22"), nullptr);
    }
    // Six of the ten cases are stored. Typed "momentaneo" counts among them as "MOMENTANEO", so
    // only the exact lower-case default name means unsaved.
    EXPECT_EQ(count("SELECT 1 FROM MIXFILE"), 6);
}

TEST_F(SaveTest, ABlankNameIsRefusedWithTheMessageAndKeptInTheBox) {
    // The second string holds a no-break space, a tab and an ideographic space, none of them
    // visible text, so it is blank too.
    for (const char* blank : {"   ", "\u00A0\t\u3000"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(blank)));
        answer("frmQuery22", blank);
        EXPECT_EQ(lastMessage(), "Non si può proseguire con il programma se prima non si riponde \r"
                                 "alla domanda sul salvataggio ( Digitare il nome del Mix oppure N)");
        // The refused text stays in the box unchanged rather than being cleared or trimmed.
        EXPECT_EQ(control("frmQuery22", "txtResponse").text(), blank);
        EXPECT_TRUE(shown("frmQuery22"));
        EXPECT_EQ(count("SELECT 1 FROM MIXFILE"), 0);
    }
}

TEST_F(SaveTest, AnExistingNameIsReplacedOnlyAfterYes) {
    // The first save stores PONTE with the water quantity the design had, which reads 190 below.
    answer("frmQuery22", "ponte");
    state().qtAcqua = 175;
    show("frmQuery22");
    port().queue(forms::MsgResult::No);
    answer("frmQuery22", "Ponte");
    EXPECT_EQ(lastMessage(), "Stai per sovrascrivere o modificare un codice esistente.\rConfermi l'operazione ?");
    EXPECT_TRUE(shown("frmQuery22"));
    // After No, the box is emptied and the row keeps 190 rather than the new 175.
    EXPECT_EQ(control("frmQuery22", "txtResponse").text(), "");
    EXPECT_EQ(sql("SELECT acqua FROM MIXFILE WHERE NOMEMIX = 'PONTE'"), "190");

    port().queue(forms::MsgResult::Yes);
    // "Ponte" and "ponte" both become PONTE, so this replaces the one row instead of adding a
    // second.
    answer("frmQuery22", "ponte");
    EXPECT_EQ(designs("PONTE"), 1);
    EXPECT_EQ(sql("SELECT acqua FROM MIXFILE WHERE NOMEMIX = 'PONTE'"), "175");
    EXPECT_TRUE(shown("frmQuery23"));
}

TEST_F(SaveTest, BackLeadsToTheDensityQuestionEvenAfterARefusedOverwrite) {
    // The first answer saves PONTE, so the two answers below each meet an existing name and each
    // get No.
    answer("frmQuery22", "ponte");
    forms::app().runEvent([w = &testing_support::aperta("frmQuery23")] { w->unload(); });
    show("frmQuery22");
    for (int i = 0; i < 2; ++i) {
        port().queue(forms::MsgResult::No);
        answer("frmQuery22", "PONTE");
    }
    // Marks the design finished on the panel, so the check below can see Back undo that mark.
    panel::getFine(true);
    click("frmQuery22", "cmdBack");
    EXPECT_EQ(openQuestions(), std::vector<std::string>{"frmQuery21"});
    EXPECT_TRUE(shown("frmQuery21"));
    EXPECT_EQ(state().TabForm, "21");
    EXPECT_EQ(wizard::contaForm(), 0);
    // The design is no longer marked finished on the panel.
    EXPECT_EQ(testing_support::pannelloDipinto().control("lblAcqua").foreColor, forms::coloreTestoPulsante);
}

TEST_F(SaveTest, TheDetailQuestionTakesSOrNInEitherCase) {
    answer("frmQuery22", "N");
    // The detail answer is not trimmed: a blank before or after S or N, a longer word or nothing
    // is refused and the box emptied.
    for (const char* refused : {"S ", " n", "SI", ""}) {
        answer("frmQuery23", refused);
        EXPECT_TRUE(shown("frmQuery23")) << refused;
        EXPECT_EQ(control("frmQuery23", "txtResponse").text(), "") << refused;
    }
    answer("frmQuery23", "s");
    EXPECT_TRUE(state().dettagliAggregati);
    EXPECT_TRUE(shown("frmStampaVapore"));
    EXPECT_TRUE(shown("frmSfondo"));
    // The print row carries "momentaneo" because the name question was answered N.
    EXPECT_EQ(sql("SELECT NOMEMIX FROM stampa"), "momentaneo");
}

TEST_F(SaveTest, ClosingTheSummaryLeadsToTheCurveQuestionOrEndsTheDesign) {
    answer("frmQuery22", "N");
    answer("frmQuery23", "S");
    forms::userClose(*loaded("frmStampaVapore"));
    EXPECT_TRUE(shown("frmQuery24"));

    // Unloads frmQuery24 and re-shows frmQuery23 to take the N path in the same test.
    forms::app().runEvent([w = &testing_support::aperta("frmQuery24")] { w->unload(); });
    show("frmQuery23");
    answer("frmQuery23", "n");
    EXPECT_FALSE(state().dettagliAggregati);
    EXPECT_EQ(loaded("frmSfondo"), nullptr);
    forms::userClose(*loaded("frmStampaVapore"));
    EXPECT_TRUE(openQuestions().empty());
}

}  // namespace
}  // namespace completiontest
