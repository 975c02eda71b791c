// Report viewers open with the keyboard on their page, which the keys of a
// document viewer move through; Tab goes along the bar, where Enter presses
// the buttons; and they close from the keyboard (Esc, and the platform's
// keys for closing a window: Ctrl+F4, Ctrl+W) with the very effect of
// closing them with the mouse: the wizard's next step, with the keyboard
// in it.

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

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

    // Enter where the keyboard is; the title of the dialog it opened, which
    // Esc then closes ("" when none opened).
    static QString enterOpensADialog() {
        QString title;
        bool looked = false;
        QTimer::singleShot(0, [&] {
            QDialog* dialog = nullptr;
            if (QTest::qWaitFor([&] { return (dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())); },
                                2000)) {
                title = dialog->windowTitle();
                EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
                QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
                if (dialog->isVisible()) dialog->reject();
            }
            looked = true;
        });
        key(Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return looked; }, 5000));
        return title;
    }
};

// The bar's controls take Tab in the order they stand, and Enter (of the
// main keys or of the keypad) presses the focused button; once the dialog
// a button opened closes, the keyboard is on the page again.
TEST_F(ViewerKeys, TheBarTakesTabInItsOrderAndEnterPressesItsButtons) {
    start();
    roadToSummarySheet();
    QWidget* viewer = widget("frmStampaVapore", "CRViewer1");
    auto* page = viewer->findChild<QScrollArea*>();
    auto* zoomBox = viewer->findChild<QComboBox*>();
    ASSERT_EQ(keyboard(), page);
    auto where = [&] {
        QWidget* at = keyboard();
        if (at && (at == zoomBox || zoomBox->isAncestorOf(at))) return QString("zoom");
        if (auto* button = qobject_cast<QAbstractButton*>(at)) return button->text();
        return at == page ? QString("pagina") : QString("altro");
    };
    QStringList order;
    for (int step = 0; step < 6; ++step) {
        key(Qt::Key_Tab);
        order << where();
    }
    EXPECT_EQ(order, (QStringList{"−", "zoom", "+", "Stampa...", "Salva PDF...", "pagina"}));

    tabTo("−");
    const int zoom = zoomBox->currentText().remove('%').toInt();
    key(Qt::Key_Return);
    EXPECT_LT(zoomBox->currentText().remove('%').toInt(), zoom);
    tabTo("+");
    key(Qt::Key_Enter, Qt::KeypadModifier);  // the keypad's Enter
    EXPECT_EQ(zoomBox->currentText().remove('%').toInt(), zoom);

    for (const QString& button : {QString("Stampa..."), QString("Salva PDF...")}) {
        SCOPED_TRACE(button.toStdString());
        tabTo(button);
        EXPECT_EQ(enterOpensADialog(), button == "Stampa..." ? "Stampa" : "Salva come PDF");
        EXPECT_TRUE(QTest::qWaitFor([&] { return keyboard() == page; }, 1000)) << "la tastiera non è sul foglio";
    }
}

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
