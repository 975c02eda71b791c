// The windows the user opens beside the design, from the keyboard: each
// comes up in front of everything with the keyboard in it, and Esc closes
// it as its Esci button does; the aggregate list opens with the keyboard
// on the list, every time; the picker's Tab leaves its grid for its
// buttons and Enter picks the row it is on; Carica's list opens the row
// the keyboard is on, however many designs it lists.

#include <utility>
#include <vector>

#include <QKeySequence>

#include "../qt_fixture.h"
#include "program_fixture.h"
#include "session/design_state.h"

namespace qttest {
namespace {

class SideWindowKeys : public ProgramOnScreen {
protected:
    // The aggregate-codes question of a design of two aggregates.
    void roadToCodesQuestion() {
        storeAggregates();
        roadToSummarySheet();
        act({"close frmStampaVapore", "answer 1", "answer 2"});
        ASSERT_TRUE(isOpen("frmQuery27"));
    }
};

// Each window opened from the keyboard after a click on the summary panel:
// in front of the question, with the keyboard; Esc closes it. Help and the
// archive leave the question open, which has the keys again; Carica ends
// the design, its question with it.
TEST_F(SideWindowKeys, OpenedInFrontWithTheKeyboardAndClosedWithEsc) {
    struct Case {
        session::Edition edition;
        const char* window;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;  // its menu command
        bool questionStays;
    };
    const session::Edition current = session::Edition::Current, earlier = session::Edition::Earlier;
    const Case cases[] = {{current, "frmHelp", {{Qt::Key_Question, Qt::AltModifier}}, true},
                          {current, "frmElencoAggregati", {{Qt::Key_A, Qt::AltModifier}}, true},
                          {earlier, "frmElencoAggregati", {{Qt::Key_A, Qt::AltModifier}}, true},
                          {current, "frmElenco", {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_C, Qt::NoModifier}}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.edition == earlier ? " (precedente)" : ""));
        start(c.edition);
        act({"menu Nuovo", "answer 1"});
        const std::string question = program->questionWindow().name();
        click(widget("frmSfondo", "lblTpoCemento"));
        for (const auto& [k, modifiers] : c.keys) key(k, modifiers);
        EXPECT_EQ(stacking().back(), c.window);
        expectKeyboardIn(c.window);
        key(Qt::Key_Escape);
        EXPECT_FALSE(isOpen(c.window));
        EXPECT_EQ(isOpen(question), c.questionStays) << question;
        if (c.questionStays) expectQuestionTakesTheKeys(question);
    }
}

// The aggregate list opens with the keyboard on the list, wherever the
// keyboard was in it before (the menu again with the list open), so the
// keys open the row they choose.
TEST_F(SideWindowKeys, TheAggregateListOpensWithTheKeyboardOnTheList) {
    for (session::Edition edition : {session::Edition::Current, session::Edition::Earlier}) {
        SCOPED_TRACE(edition == session::Edition::Current ? "corrente" : "precedente");
        start(edition);
        storeAggregates();
        for (const char* before : {"", "Cancella", "Esci"}) {
            SCOPED_TRACE(before);
            if (*before) tabTo(before);
            key(Qt::Key_A, Qt::AltModifier);
            expectKeyboardIn("frmElencoAggregati");
            EXPECT_EQ(keyboard(), widget("frmElencoAggregati", "lstAggregati"));
        }
        key(Qt::Key_Down);
        const std::string chosen = control("frmElencoAggregati", "lstAggregati").text();
        EXPECT_FALSE(chosen.empty());
        tabTo("Modifica Consulta");
        key(Qt::Key_Space);
        ASSERT_TRUE(isOpen("frmInserAggregati"));
        EXPECT_EQ(control("frmInserAggregati", "txtCodice").text(), chosen);
    }
}

TEST_F(SideWindowKeys, PickerFromTheKeyboard) {
    start();
    roadToCodesQuestion();
    type("L");
    key(Qt::Key_Return);
    EXPECT_EQ(stacking().back(), "frmElencoAggregatiSel");
    expectKeyboardIn("frmElencoAggregatiSel");
    QWidget* grid = widget("frmElencoAggregatiSel", "dataGrid");
    ASSERT_EQ(keyboard(), grid);

    // Tab goes round the grid and the two buttons, Shift+Tab the other way.
    const std::vector<QWidget*> round{widget("frmElencoAggregatiSel", "cmdConferm"),
                                      widget("frmElencoAggregatiSel", "cdmEsc"), grid};
    for (QWidget* next : round) {
        key(Qt::Key_Tab);
        EXPECT_EQ(keyboard(), next);
    }
    for (auto back = round.rbegin() + 1; back != round.rend(); ++back) {
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(keyboard(), *back);
    }
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(keyboard(), grid);

    // Enter on the second row picks it, as a double click does.
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_FALSE(isOpen("frmElencoAggregatiSel"));
    EXPECT_EQ(session::designState().contaAggregati, 2);
    EXPECT_EQ(control("frmQuery27", "lblCodAggregati").caption, "G20;");
    expectQuestionTakesTheKeys("frmQuery27");

    // Esc is Esci: the codes question again, nothing picked.
    key(Qt::Key_Backspace);  // the key the check above typed
    type("L");
    key(Qt::Key_Return);
    expectKeyboardIn("frmElencoAggregatiSel");
    key(Qt::Key_Escape);
    EXPECT_FALSE(isOpen("frmElencoAggregatiSel"));
    EXPECT_EQ(session::designState().contaAggregati, 2);
    expectQuestionTakesTheKeys("frmQuery27");
}

// With one saved design or several, the keys on the list (Enter alone, or
// then Conferma) open the row the keyboard is on.
TEST_F(SideWindowKeys, CaricaOpensTheRowTheKeyboardIsOn) {
    struct Case {
        int designs;
        std::vector<Qt::Key> keys;
        const char* opened;
    };
    const Case cases[] = {{1, {Qt::Key_Return}, "PONTE SUD"},  {1, {Qt::Key_Down}, "PONTE SUD"},
                          {1, {Qt::Key_Up}, "PONTE SUD"},      {1, {Qt::Key_Home}, "PONTE SUD"},
                          {1, {Qt::Key_Space}, "PONTE SUD"},   {2, {Qt::Key_Space}, "PONTE NORD"},
                          {2, {Qt::Key_Return}, "PONTE NORD"}, {2, {Qt::Key_Down, Qt::Key_Return}, "PONTE SUD"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.designs) + " mix, " + QKeySequence(c.keys.front()).toString().toStdString());
        start();
        roadToSummarySheet();
        if (c.designs == 2)
            act({"sql CREATE TABLE copia AS SELECT * FROM MIXFILE", "sql UPDATE copia SET NOMEMIX = 'PONTE NORD'",
                 "sql INSERT INTO MIXFILE SELECT * FROM copia"});
        menuKeys(Qt::Key_F, Qt::Key_C);
        expectKeyboardIn("frmElenco");
        for (Qt::Key k : c.keys) key(k);
        if (isOpen("frmElenco")) {
            tabTo("Conferma");
            key(Qt::Key_Return);
        }
        EXPECT_TRUE(boxes->shown().empty()) << boxes->shown().back().text;
        EXPECT_FALSE(isOpen("frmElenco"));
        EXPECT_EQ(session::designState().nomeFile, c.opened);
    }
}

}  // namespace
}  // namespace qttest
