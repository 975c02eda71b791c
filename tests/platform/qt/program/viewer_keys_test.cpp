// Report viewers close from the keyboard (Esc, and the platform's keys
// for closing a window: Ctrl+F4, Ctrl+W) with the very effect of closing
// them with the mouse: the wizard's next step, with the keyboard in it.

#include <QApplication>
#include <QKeySequence>
#include <QMdiSubWindow>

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
};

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
