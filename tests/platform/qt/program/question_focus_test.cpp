// The question in front keeps the keyboard: whatever window closes over it
// (help, the archive list, a sieve sheet, a report viewer, a message box),
// it stands above the summary panel again with the focus in its answer
// box, as when it first became active, and typed keys reach it.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "../qt_fixture.h"
#include "program_fixture.h"

namespace qttest {
namespace {

class QuestionFocus : public ProgramOnScreen {
protected:
    void SetUp() override { start(); }
    // Nuovo and a first answer: the question then in front.
    std::string startDesign() {
        act({"menu Nuovo", "answer 1"});
        return program->questionWindow().name();
    }
};

// Help and the archive list, each opened from its menu and closed with its
// own button.
TEST_F(QuestionFocus, WindowsOfTheMenusClosedWithTheirButton) {
    const std::string question = startDesign();
    for (const auto& [menu, window] : {std::pair{"?", "frmHelp"}, std::pair{"Aggregati", "frmElencoAggregati"}}) {
        SCOPED_TRACE(window);
        frame->menuAction(menu)->trigger();
        ASSERT_TRUE(isOpen(window));
        EXPECT_EQ(stacking().back(), window);
        click(widget(window, "cdmEsc"));
        EXPECT_FALSE(isOpen(window));
        expectQuestionTakesTheKeys(question);
    }
}

// The sheet hands over to the list it came from, which stays in front of
// the question; the question, in front of the panel, comes next.
TEST_F(QuestionFocus, SieveSheetSavedThenTheListClosed) {
    const std::string question = startDesign();
    frame->menuAction("Aggregati")->trigger();
    click(widget("frmElencoAggregati", "cmdInsert"));
    fillSieveSheet("frmInserAggregati");
    click(widget("frmInserAggregati", "cmdSalva"));
    ASSERT_FALSE(isOpen("frmInserAggregati"));
    EXPECT_EQ(stacking(), (std::vector<std::string>{"frmSfondo", question, "frmElencoAggregati"}));
    EXPECT_EQ(activeOnScreen(), "frmElencoAggregati");
    click(widget("frmElencoAggregati", "cdmEsc"));
    expectQuestionTakesTheKeys(question);
}

// Without a window manager nothing gives the main window back the keyboard
// once a box has gone: the program does.
TEST_F(QuestionFocus, MessageBoxAnsweredWithTheKeyboard) {
    showRealBoxes();
    QString shown;
    enterOnNextBox(shown);
    type("1");
    key(Qt::Key_Return);
    EXPECT_EQ(shown, "Per iniziare un Mix Design scegliere Nuovo dal menu File.");
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    expectQuestionTakesTheKeys("frmQuery1");
}

// Help over a maximised report viewer: the viewer is in front again, the
// summary panel stays behind it.
TEST_F(QuestionFocus, HelpClosedOverAReportViewer) {
    roadToSummarySheet();
    frame->menuAction("?")->trigger();
    ASSERT_TRUE(isOpen("frmHelp"));
    click(widget("frmHelp", "cdmEsc"));
    EXPECT_EQ(stacking().back(), "frmStampaVapore");
    EXPECT_EQ(activeOnScreen(), "frmStampaVapore");
    EXPECT_TRUE(container("frmStampaVapore")->isMaximized());
}

// However the answer is given, the next question (one with option
// buttons) has the keyboard in its answer box.
TEST_F(QuestionFocus, EveryWayOfAnsweringLeavesTheKeysWithTheNextQuestion) {
    enum class Way { TypedAndEnter, ConfermaClicked, ConfermaFromTheKeys, OptionDoubleClicked, OptionFromTheKeys };
    for (Way way : {Way::TypedAndEnter, Way::ConfermaClicked, Way::ConfermaFromTheKeys, Way::OptionDoubleClicked,
                    Way::OptionFromTheKeys}) {
        SCOPED_TRACE(static_cast<int>(way));
        start();
        act({"menu Nuovo"});
        ASSERT_EQ(keyboard(), widget("frmQuery2", "txtResponse"));
        switch (way) {
        case Way::TypedAndEnter:
            type("1");
            key(Qt::Key_Return);
            break;
        case Way::ConfermaClicked:
            type("1");
            click(widget("frmQuery2", "cmdConferm"));
            break;
        case Way::ConfermaFromTheKeys:
            type("1");
            tabTo("Conferma");
            key(Qt::Key_Space);
            break;
        case Way::OptionDoubleClicked: doubleClick(widget("frmQuery2", "optScelta1")); break;
        case Way::OptionFromTheKeys:
            for (int step = 0; step < 5 && keyboard() != widget("frmQuery2", "optScelta1"); ++step)
                key(Qt::Key_Backtab, Qt::ShiftModifier);
            key(Qt::Key_Space);
            EXPECT_EQ(control("frmQuery2", "txtResponse").text(), "1");
            key(Qt::Key_Return);
            break;
        }
        ASSERT_TRUE(isOpen("frmQuery3"));
        expectQuestionTakesTheKeys("frmQuery3");
    }
}

// An answer refused after a click on Conferma leaves the keyboard in the
// emptied answer box, as after Enter: refused without a word, after a
// message box closed from the keyboard, or after a warning declined with a
// click on its No.
TEST_F(QuestionFocus, ARefusedConfermaLeavesTheKeysInTheAnswerBox) {
    enum class Refusal { Silent, AfterAMessage, WarningDeclined };
    struct Case {
        session::Edition edition;
        Refusal refusal;
    };
    for (const Case& c :
         {Case{session::Edition::Current, Refusal::Silent}, Case{session::Edition::Current, Refusal::AfterAMessage},
          Case{session::Edition::Current, Refusal::WarningDeclined}, Case{session::Edition::Earlier, Refusal::Silent},
          Case{session::Edition::Earlier, Refusal::AfterAMessage},
          Case{session::Edition::Earlier, Refusal::WarningDeclined}}) {
        SCOPED_TRACE(testing::Message() << "edizione " << static_cast<int>(c.edition) << ", rifiuto "
                                        << static_cast<int>(c.refusal));
        start(c.edition);
        std::string question;
        QString typed;
        QString shown;
        switch (c.refusal) {
        case Refusal::Silent:
            // The structure is option 1 or 2.
            act({"menu Nuovo"});
            question = "frmQuery2";
            typed = "9";
            break;
        case Refusal::AfterAMessage:
            // The start window answers only once Nuovo has started a design.
            showRealBoxes();
            enterOnNextBox(shown);
            question = "frmQuery1";
            typed = "1";
            break;
        case Refusal::WarningDeclined:
            // Steam at a steady 71-85 °C asks for a Yes.
            act({"menu Nuovo", "answer 2", "answer 2", "answer 2", "answer 2"});
            showRealBoxes();
            QTimer::singleShot(0, [&shown] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr) << "nessuna finestra di messaggio";
                shown = box->text();
                click(box->button(QMessageBox::No));
            });
            question = "frmQuery3_v_x_x";
            typed = "3";
            break;
        }
        ASSERT_EQ(keyboard(), widget(question, "txtResponse"));
        type(typed);
        click(widget(question, "cmdConferm"));
        if (c.refusal == Refusal::AfterAMessage) {
            EXPECT_EQ(shown, "Per iniziare un Mix Design scegliere Nuovo dal menu File.");
        } else if (c.refusal == Refusal::WarningDeclined) {
            EXPECT_TRUE(shown.startsWith("Secondo norme EN 206")) << shown.toStdString();
        }
        EXPECT_EQ(control(question, "txtResponse").text(), "");
        expectQuestionTakesTheKeys(question);
    }
}

// The summary panel is the backdrop of the design: a click on it, or
// Ctrl+Tab, leaves the question in front with the keyboard.
TEST_F(QuestionFocus, TheSummaryPanelStaysBehindTheQuestion) {
    const std::string question = startDesign();
    click(widget("frmSfondo", "lblTpoCemento"));
    expectQuestionTakesTheKeys(question);
    key(Qt::Key_Tab, Qt::ControlModifier);
    // The workspace raises the window it switched to once the key is over.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stacking().back() == question; }));
    expectQuestionTakesTheKeys(question);
}

}  // namespace
}  // namespace qttest
