// Report viewers open with the keyboard on their page, which the keys of a
// document viewer move through, and close from the keyboard (Esc, and the
// platform's keys for closing a window: Ctrl+F4, Ctrl+W) with the very
// effect of closing them with the mouse: the wizard's next step, with the
// keyboard in it.

#include <algorithm>

#include <QApplication>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/forms/application.h"
#include "program_fixture.h"
#include "session/design_state.h"

namespace qttest {
namespace {

class ViewerKeys : public ProgramOnScreen {
protected:
    // The closing key, pressed where the keyboard is: in the viewer.
    void closeWith(const std::string& viewer, const QKeySequence& keys) {
        SCOPED_TRACE(viewer + " " + keys.toString().toStdString());
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_TRUE(container(viewer)->isAncestorOf(focus)) << "la tastiera non è nel foglio";
        const QKeyCombination combination = keys[0];
        key(combination.key(), combination.keyboardModifiers());
        EXPECT_FALSE(isOpen(viewer));
    }

    // The page has the keys as the viewer opens: Page Down, the arrows,
    // Home and End scroll it; Tab still reaches the buttons.
    void expectPageTakesTheKeys(const std::string& viewer) {
        SCOPED_TRACE(viewer);
        ASSERT_TRUE(isOpen(viewer));
        auto* scroll = widget(viewer, "CRViewer1")->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        QScrollBar* bar = scroll->verticalScrollBar();
        ASSERT_GT(bar->maximum(), bar->singleStep()) << "il foglio sta tutto nella finestra";
        ASSERT_EQ(bar->value(), 0);
        key(Qt::Key_Down);
        EXPECT_EQ(bar->value(), bar->singleStep());
        key(Qt::Key_Up);
        EXPECT_EQ(bar->value(), 0);
        key(Qt::Key_PageDown);
        EXPECT_EQ(bar->value(), std::min(bar->pageStep(), bar->maximum()));
        key(Qt::Key_PageUp);
        EXPECT_EQ(bar->value(), 0);
        key(Qt::Key_End);
        EXPECT_EQ(bar->value(), bar->maximum());
        key(Qt::Key_Home);
        EXPECT_EQ(bar->value(), 0);
        tabTo("Stampa...");
        expectKeyboardIn(viewer);
    }
};

// Every viewer of the wizard's road, in both editions.
TEST_F(ViewerKeys, EachViewerOpensWithTheKeysOnItsPage) {
    for (session::Edition edition : {session::Edition::Current, session::Edition::Earlier}) {
        SCOPED_TRACE(edition == session::Edition::Current ? "corrente" : "precedente");
        start(edition);
        storeAggregates();
        roadToSummarySheet();
        expectPageTakesTheKeys("frmStampaVapore");
        act({"close frmStampaVapore", "answer 1", "answer 2", "answer s4", "answer g20"});
        expectPageTakesTheKeys("frmStampaGrafico");
        act({"close frmStampaGrafico", "answer 4", "set frmQuery29.txtUmiditaMod1 3,5", "click frmQuery29.cmdConferm"});
        expectPageTakesTheKeys("frmStampaUmidita");
    }
}

TEST_F(ViewerKeys, EachClosingKeyDoesWhatTheMouseDoes) {
    const QKeySequence byMouse;  // the close button of the window's frame
    for (const QKeySequence& keys : {byMouse, QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_F4),
                                     QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(keys.isEmpty() ? "mouse" : keys.toString().toStdString());
        start();
        roadToSummarySheet();
        if (keys.isEmpty()) container("frmStampaVapore")->close();
        else closeWith("frmStampaVapore", keys);
        EXPECT_EQ(session::designState().TabForm, "24");
        expectQuestionTakesTheKeys("frmQuery24");
    }
}

// Every viewer of the wizard's road: the summary sheet, the chart (whose
// closing stores the curve) and the batch sheet.
TEST_F(ViewerKeys, TheWholeRoadGoesOnFromTheKeyboard) {
    start();
    storeAggregates();
    roadToSummarySheet();
    closeWith("frmStampaVapore", QKeySequence(Qt::Key_Escape));
    expectQuestionTakesTheKeys("frmQuery24");

    act({"answer 1", "answer 2", "answer s4", "answer g20"});
    ASSERT_TRUE(isOpen("frmStampaGrafico"));
    closeWith("frmStampaGrafico", QKeySequence(Qt::CTRL | Qt::Key_F4));
    const db::Recordset stored =
        program->connessioneScript().query("SELECT count(*) AS n FROM MisceleSalvate WHERE Nome = 'PONTE SUD'");
    EXPECT_GT(stored["n"].toDouble(), 20);
    expectQuestionTakesTheKeys("frmQuery28");

    act({"answer 4", "set frmQuery29.txtUmiditaMod1 3,5", "click frmQuery29.cmdConferm"});
    ASSERT_TRUE(isOpen("frmStampaUmidita"));
    closeWith("frmStampaUmidita", QKeySequence(Qt::CTRL | Qt::Key_W));
    expectQuestionTakesTheKeys("frmQuery28");
}

}  // namespace
}  // namespace qttest
