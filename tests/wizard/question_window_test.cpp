/*
 * Tests the question window template through the WizardTest helpers. Each test opens a window by
 * name inside an event and acts as the user would, by typing, pressing Enter, clicking Conferma,
 * clicking or double clicking. It then reads the design state, the answer box, the question
 * windows still open and the messages the port recorded. TemplateTest adds four question rows, one
 * per check kind, whose codes have no handler. SteadyTemperatureTest walks the first road in
 * SetUp, so each of its tests starts at frmQuery3_v_x_x.
 */
#include <string>
#include <vector>

#include "support/open_window.h"
#include "wizard/question_registry.h"
#include "wizard/question_window.h"
#include "wizard_fixture.h"

namespace {

using forms::MsgButtons;
using forms::MsgIcon;
using forms::MsgResult;
using wizard::QuestionRow;
using wizard::Verifica;

class TemplateTest : public WizardTest {
protected:
    void SetUp() override {
        WizardTest::SetUp();
        // This runs after the base SetUp, which makes the fresh session and registers the families
        // these rows are added beside.
        wizard::registraDomande(testRows());
    }

    // Windows of kinds the first road does not use. Their codes have no
    // handler, so an accepted answer stops at FormResponse.
    static std::vector<QuestionRow> testRows() {
        // Each option pairs a caption with the code it sends, so clicking the second option writes
        // "N" into the box rather than its number.
        const QuestionRow yesNo{
            .codice = "T_SN",
            .nome = "frmQueryT_SN",
            .opzioni = {{"S)  SI", "S"}, {"N)  NO", "N"}},
            .verifica = Verifica::SiNo,
        };
        // These options carry no code. The check boxes build the answer from their positions, as
        // in "1;3;".
        const QuestionRow boxes{
            .codice = "T_CK",
            .nome = "frmQueryT_CK",
            .opzioni = {{"uno"}, {"due"}, {"tre"}},
            .verifica = Verifica::ListaCaselle,
        };
        // A blank answer shows messaggioVuoto. Maiuscola then sends "Ponte 2" on as "PONTE 2".
        const QuestionRow name{
            .codice = "T_TX",
            .nome = "frmQueryT_TX",
            .verifica = Verifica::TestoLibero,
            .nonVuoto = true,
            .messaggioVuoto = "Digitare il nome",
            .formaInvio = wizard::Forma::Maiuscola,
        };
        // The maximum names lblRiferimento, so the bound is that label's caption at the moment of
        // checking, for example "36,5". virgola lets a decimal comma through.
        const QuestionRow range{
            .codice = "T_RG",
            .nome = "frmQueryT_RG",
            .etichette = {{"lblRiferimento", "", {}}},
            .verifica = Verifica::NumeroInRange,
            .minimo = {1, ""},
            .massimo = {0, "lblRiferimento"},
            .virgola = true,
        };
        return {yesNo, boxes, name, range};
    }

    static void open(const std::string& name) {
        // show runs inside runEvent, so the window's load code runs as it would during an event.
        forms::app().runEvent([&] { forms::form(name).show(); });
    }
};

TEST_F(TemplateTest, LoadPlacesTheWindowAndTakesItsCode) {
    open("frmQuery3");
    forms::Window& w = *loaded("frmQuery3");
    EXPECT_EQ(w.top, 5130);
    EXPECT_EQ(w.left, 40);
    EXPECT_EQ(w.width, 15015);
    EXPECT_EQ(w.height, 4410);
    EXPECT_TRUE(w.borderless);
    EXPECT_EQ(w.backColor, forms::rgb(0, 0, 255));
    // The window's code is the part of its name after frmQuery, so frmQuery3 sets TabForm to "3".
    EXPECT_EQ(state().TabForm, "3");
    EXPECT_EQ(forms::app().focusedControl(), &w.control("txtResponse"));

    const forms::Control& title = w.control("lblTitle");
    EXPECT_EQ(title.caption, "Immissione dati sul tipo di maturazione");
    EXPECT_EQ((std::vector{title.left, title.top, title.width, title.height}), (std::vector{480, 0, 14052, 492}));
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.font.size, 18);
    EXPECT_EQ(title.foreColor, forms::rgb(192, 255, 255));
    const forms::Control& box = w.control("txtResponse");
    EXPECT_EQ((std::vector{box.left, box.top, box.width, box.height}), (std::vector{2400, 3480, 612, 528}));
    const forms::Control& label = w.control("lblRensponse");
    EXPECT_EQ((std::vector{label.left, label.top, label.width, label.height}), (std::vector{480, 3480, 1692, 492}));
    EXPECT_EQ(label.caption, "Risposta");
    // The three buttons share a top of 3360 and a size of 2412 by 732, and stand 2640 apart: 5880,
    // 8520, 11160.
    const std::pair<const char*, int> buttons[] = {{"cmdBack", 5880}, {"cmdConferm", 8520}, {"cdmEsc", 11160}};
    for (const auto& [name, x] : buttons) {
        const forms::Control& b = w.control(name);
        EXPECT_EQ((std::vector{b.left, b.top, b.width, b.height}), (std::vector{x, 3360, 2412, 732})) << name;
        EXPECT_TRUE(b.font.bold);
    }
    EXPECT_EQ(w.control("cmdConferm").caption, "Conferma");
    EXPECT_EQ(w.control("cdmEsc").caption, "Esci");
    EXPECT_EQ(w.control("cmdBack").caption, "Indietro");
}

TEST_F(TemplateTest, TheFirstQuestionHasNoWayBack) {
    open("frmQuery2");
    // No cmdBack control is created for the first question at all, so find returns null rather
    // than a hidden button.
    EXPECT_EQ(testing_support::aperta("frmQuery2").find("cmdBack"), nullptr);
}

TEST_F(TemplateTest, RefusedOptionTextsEmptyTheBox) {
    open("frmQuery2");
    // The refused texts are a leading blank, a trailing blank, a leading zero, an out-of-range 3,
    // a letter and empty. Both Enter and Conferma keep the window, empty the box, push no form and
    // show no message.
    for (const char* text : {" 1", "1 ", "01", "3", "a", ""}) {
        SCOPED_TRACE(text);
        answer("frmQuery2", text);
        EXPECT_TRUE(shown("frmQuery2"));
        EXPECT_EQ(control("frmQuery2", "txtResponse").text(), "");
        confirm("frmQuery2", text);
        EXPECT_TRUE(shown("frmQuery2"));
        EXPECT_EQ(control("frmQuery2", "txtResponse").text(), "");
    }
    EXPECT_EQ(wizard::contaForm(), 0);
    EXPECT_TRUE(port_->shown().empty());
}

// Conferma sets FormResponse and keeps the window shown. Enter does the same but hides the window,
// which stays loaded.
TEST_F(TemplateTest, EnterHidesTheWindowAndConfermaDoesNot) {
    // "T_SN" has no handler: the window is left as the answer left it.
    open("frmQueryT_SN");
    confirm("frmQueryT_SN", "S");
    EXPECT_EQ(state().FormResponse, "S");
    EXPECT_TRUE(shown("frmQueryT_SN"));
    answer("frmQueryT_SN", "N");
    EXPECT_EQ(state().FormResponse, "N");
    ASSERT_NE(loaded("frmQueryT_SN"), nullptr);
    EXPECT_FALSE(testing_support::aperta("frmQueryT_SN").visible());
}

TEST_F(TemplateTest, YesNoPassesTheUpperCasedLetter) {
    open("frmQueryT_SN");
    answer("frmQueryT_SN", "s");
    EXPECT_EQ(state().FormResponse, "S");
}

// A single click only writes the option's number into the box. The double click replaces the typed
// "xyz" and answers 2 at once, which opens frmQuery3_v and sets Vapore.
TEST_F(TemplateTest, ClickFillsTheBoxAndDoubleClickAnswersAtOnce) {
    nuovo();
    answer("frmQuery2", "1");
    click("frmQuery3", "optScelta2");
    EXPECT_EQ(control("frmQuery3", "txtResponse").text(), "2");
    EXPECT_TRUE(shown("frmQuery3"));

    type("frmQuery3", "xyz");
    dblClick("frmQuery3", "optScelta2");
    EXPECT_EQ(openQuestions(), std::vector<std::string>{"frmQuery3_v"});
    EXPECT_TRUE(state().Vapore);

    // Where the option has a code, the click writes the code "N" rather than the number 2.
    open("frmQueryT_SN");
    click("frmQueryT_SN", "optScelta2");
    EXPECT_EQ(control("frmQueryT_SN", "txtResponse").text(), "N");
}

TEST_F(TemplateTest, CheckBoxesBuildTheAnswer) {
    open("frmQueryT_CK");
    EXPECT_FALSE(control("frmQueryT_CK", "txtResponse").enabled);
    confirm("frmQueryT_CK", "");
    EXPECT_EQ(state().FormResponse, "");
    // The answer is ordered by box position, not by click order: clicking 2 and then 0 gives
    // "1;3;". Clicking 0 again removes its "1;".
    click("frmQueryT_CK", "ckbScelta", 2);
    click("frmQueryT_CK", "ckbScelta", 0);
    EXPECT_EQ(control("frmQueryT_CK", "txtResponse").text(), "1;3;");
    click("frmQueryT_CK", "ckbScelta", 0);
    EXPECT_EQ(control("frmQueryT_CK", "txtResponse").text(), "3;");
    // Enter on the disabled box passes nothing; only Conferma sends "3;".
    forms::userKey(control("frmQueryT_CK", "txtResponse"), forms::keyEnter);
    EXPECT_EQ(state().FormResponse, "");
    click("frmQueryT_CK", "cmdConferm");
    EXPECT_EQ(state().FormResponse, "3;");
}

TEST_F(TemplateTest, ABlankNameGetsTheWindowsMessage) {
    open("frmQueryT_TX");
    // Two blanks count as empty, so the row's own message is shown and the window stays.
    answer("frmQueryT_TX", "  ");
    ASSERT_EQ(port_->shown().size(), 1u);
    EXPECT_EQ(port_->shown()[0].text, "Digitare il nome");
    EXPECT_TRUE(shown("frmQueryT_TX"));
    answer("frmQueryT_TX", "Ponte 2");
    EXPECT_EQ(state().FormResponse, "PONTE 2");
}

TEST_F(TemplateTest, ABoundWrittenIntoTheWindowLimitsTheNumber) {
    open("frmQueryT_RG");
    control("frmQueryT_RG", "lblRiferimento").caption = "36,5";
    // 36,6 exceeds the 36,5 bound, so it is refused and the box is emptied. 36,5 itself passes, so
    // the bound is inclusive.
    answer("frmQueryT_RG", "36,6");
    EXPECT_EQ(state().FormResponse, "");
    EXPECT_EQ(control("frmQueryT_RG", "txtResponse").text(), "");
    confirm("frmQueryT_RG", "36,5");
    EXPECT_EQ(state().FormResponse, "36,5");
}

TEST_F(TemplateTest, EsciClosesThePanelAndTheWindowOnly) {
    nuovo();
    panel::sfondo().show();
    answer("frmQuery2", "1");
    // Esci unloads the panel and every question window, leaves one form counted, and leaves
    // Armatura as it was.
    click("frmQuery3", "cdmEsc");
    EXPECT_EQ(loaded("frmSfondo"), nullptr);
    EXPECT_TRUE(openQuestions().empty());
    EXPECT_EQ(wizard::contaForm(), 1);
    EXPECT_TRUE(state().Armatura);
}

class SteadyTemperatureTest : public TemplateTest {
protected:
    // SetUp answers 1, 2, 2, 2 through the first road, so each test begins on the
    // steady-temperature question.
    void SetUp() override {
        TemplateTest::SetUp();
        nuovo();
        answer("frmQuery2", "1");
        answer("frmQuery3", "2");
        answer("frmQuery3_v", "2");
        answer("frmQuery3_v_x", "2");
        ASSERT_TRUE(shown("frmQuery3_v_x_x"));
    }
    // The \r separators are compared as they stand, because the whole text is checked against the
    // message shown.
    static constexpr const char* warning =
        "Secondo norme EN 206 evitare la scelta 3 (71-85°C).\rPertanto è consigliabile abbassare la temperatura\r"
        " a regime (scelta 2 oppure 1)\rCONFERMI LA SCELTA ?";
};

// A No reply refuses choice 3: the window stays, the box is empty and vaporeTemp is unset. A Yes
// stores 80, writes the panel label and opens frmQuery3_5.
TEST_F(SteadyTemperatureTest, TheHighestRangeNeedsAYes) {
    port_->queue(MsgResult::No);
    answer("frmQuery3_v_x_x", "3");
    ASSERT_EQ(port_->shown().size(), 1u);
    const forms::Message& m = port_->shown()[0];
    EXPECT_EQ(m.text, warning);
    EXPECT_EQ(m.buttons, MsgButtons::YesNo);
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    EXPECT_EQ(m.title, "");
    EXPECT_TRUE(shown("frmQuery3_v_x_x"));
    EXPECT_EQ(control("frmQuery3_v_x_x", "txtResponse").text(), "");
    EXPECT_EQ(state().vaporeTemp, "");

    port_->queue(MsgResult::Yes);
    confirm("frmQuery3_v_x_x", "3");
    EXPECT_EQ(state().vaporeTemp, "80");
    EXPECT_EQ(panel("lblVapore4"), "T: 71 - 85");
    EXPECT_EQ(openQuestions(), std::vector<std::string>{"frmQuery3_5"});
}

// The question comes before the double click answers. After No, option 3 stays unchecked and the
// form count stays at 4.
TEST_F(SteadyTemperatureTest, ADoubleClickAsksBeforeItAnswers) {
    port_->queue(MsgResult::No);
    dblClick("frmQuery3_v_x_x", "optScelta3");
    EXPECT_EQ(port_->shown().size(), 1u);
    EXPECT_TRUE(shown("frmQuery3_v_x_x"));
    EXPECT_EQ(control("frmQuery3_v_x_x", "txtResponse").text(), "");
    EXPECT_FALSE(control("frmQuery3_v_x_x", "optScelta3").value());
    EXPECT_EQ(wizard::contaForm(), 4);

    port_->queue(MsgResult::Yes);
    dblClick("frmQuery3_v_x_x", "optScelta3");
    EXPECT_EQ(state().vaporeTemp, "80");
    EXPECT_TRUE(shown("frmQuery3_5"));
}

// Choices 1 and 2 ask nothing and store 50 and 65. Back from frmQuery3_5 returns to the same
// question.
TEST_F(SteadyTemperatureTest, LowerRangesGoWithoutAQuestion) {
    dblClick("frmQuery3_v_x_x", "optScelta1");
    EXPECT_TRUE(port_->shown().empty());
    EXPECT_EQ(state().vaporeTemp, "50");
    back("frmQuery3_5");
    confirm("frmQuery3_v_x_x", "2");
    EXPECT_TRUE(port_->shown().empty());
    EXPECT_EQ(state().vaporeTemp, "65");
}

}  // namespace
