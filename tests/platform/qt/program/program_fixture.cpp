/*
 * ProgramOnScreen drives a headless program through its Qt main frame. start builds the program,
 * the frame and a queue of message boxes; act feeds script lines to the program; showRealBoxes
 * swaps the queue for real modal boxes; key and type send input to whatever widget holds the
 * keyboard. The checks read both the forms model (control, isOpen) and the Qt widgets (widget,
 * stacking, activeOnScreen). start must come first, because every other helper goes through frame
 * or program.
 */
#include "program_fixture.h"

#include <algorithm>
#include <sstream>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "../qt_fixture.h"
#include "platform/forms/application.h"
#include "platform/qt/message_port.h"
#include "platform/qt/window_view.h"
#include "platform/qt/workspace.h"
#include "support/design_roads.h"
#include "support/scratch_database.h"

namespace qttest {

void ProgramOnScreen::start(session::Edition edition, const std::string& database) {
    ensureApplication();
    // Clearing the previous program first lets one test call start again, for example once per
    // edition.
    TearDown();
    this->edition = edition;
    headless::Options options;
    options.edition = edition;
    options.database = database;
    options.templateDatabase = testing_support::templateDatabaseFile();
    // The same queue is both the program's port and the application's, so every box the program
    // raises lands in boxes until showRealBoxes replaces it.
    boxes = std::make_shared<forms::QueueMessagePort>();
    options.port = boxes;
    program = std::make_unique<headless::Program>(options);
    frame = std::make_unique<qtui::MainFrame>(*program->mainWindow());
    forms::app().setMessagePort(boxes);
    // As the program starts: shown, then brought in line once on screen.
    frame->show();
    // Input is sent to the active window's focus widget, so the test waits here until the frame is
    // active.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    frame->sync();
}

void ProgramOnScreen::TearDown() {
    // The frame is built on the program's main window, so it is destroyed before the program;
    // flushing deferred deletes then removes widgets scheduled with deleteLater before the next
    // start.
    frame.reset();
    program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProgramOnScreen::act(std::initializer_list<std::string> lines) {
    for (const std::string& item : lines) {
        std::istringstream in(item);
        // An item can hold several lines split by newlines, so "menu Nuovo\nanswer 1" runs as two
        // actions.
        for (std::string line; std::getline(in, line);) program->act(line);
    }
}

void ProgramOnScreen::showRealBoxes() {
    // The port calls the sync callback once for each box (the message port test counts one call
    // per show), so the screen matches the model beneath the box.
    forms::app().setMessagePort(std::make_shared<qtui::QtMessagePort>(frame.get(), [this] { frame->sync(); }));
}

void ProgramOnScreen::storeAggregates() {
    // The earlier edition's archive has one sieve series, and no column for
    // it nor for the 14, 10 and 6,3 mm sieves of the UNI EN sheet (here each
    // retains what the sieve above it does).
    const bool current = edition == session::Edition::Current;
    const std::string columns =
        std::string("codice, NomeAggregato, ") + (current ? "TipoVaglio, " : "") +
        "TipoColonna, dMax, assorbimento, ModFinezza, massaVolumica, c160, c125, c100, c80, c63, c50, c40, c32, c25, "
        "c20, c16, c12, c8, c4, c2, c1, c0500, c0250, c0125, c0075" +
        (current ? ", c14, c10, c6p3" : "");
    const std::string series = current ? "2, " : "";
    // For G20 in the current edition, c14, c10 and c6p3 get 30, 60 and 88, the values of c16, c12
    // and c8.
    act({"sql INSERT INTO aggregati (" + columns + ") VALUES ('S4', 'Sabbia', " + series +
             "2, 4, 1.2, 3.12, 2.65, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 25, 45, 65, 82, 93, 97" +
             (current ? ", 0, 0, 0)" : ")"),
         "sql INSERT INTO aggregati (" + columns + ") VALUES ('G20', 'Ghiaia', " + series +
             "2, 20, 0.8, 6.8, 2.7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 30, 60, 88, 98, 99, 99, 99, 99, 99, 99" +
             (current ? ", 30, 60, 88)" : ")")});
}

void ProgramOnScreen::roadToSummarySheet() {
    // The standard road stops at the design's name; "ponte sud" and "s" confirm it, which opens
    // the summary sheet.
    act({testing_support::stradaFinoAlNome(edition), "answer ponte sud", "answer s"});
    ASSERT_TRUE(isOpen("frmStampaVapore"));
}

void ProgramOnScreen::fillSieveSheet(const std::string& sheet) {
    const std::string s = "set " + sheet + ".";
    // Each partial is followed by an enter on its box, and the sheet is counted as complete only
    // when cmdSalva shows.
    act({s + "txtCodice T1", s + "txtAggregato Sabbia", "pick " + sheet + ".cboColonna Passante Percentuale",
         s + "txtParziale1 100", "enter " + sheet + ".txtParziale1", s + "txtParziale2 0",
         "enter " + sheet + ".txtParziale2", s + "txtAssorbimentoVal 1", s + "txtMassaVolumicaVal 2,65"});
    ASSERT_TRUE(control(sheet, "cmdSalva").visible);
}

void ProgramOnScreen::openStoredAggregate(const std::string& sheet, bool astm) {
    act({"menu Nuovo", "answer 1"});
    frame->menuAction("Aggregati")->trigger();
    // Option 1 of optTipoEn selects the other sieve series before a new aggregate is inserted.
    if (astm) click(widget("frmElencoAggregati", "optTipoEn", 1));
    click(widget("frmElencoAggregati", "cmdInsert"));
    fillSieveSheet(sheet);
    act({"click " + sheet + ".cmdSalva", "pick frmElencoAggregati.lstAggregati T1",
         "click frmElencoAggregati.cmdConferm"});
    ASSERT_TRUE(isOpen(sheet));
}

void ProgramOnScreen::enterOnNextBox(QString& text) {
    // A zero timer fires only once the box's own event loop runs. text is captured by reference,
    // so it must outlive the box. Return presses the box's default button.
    QTimer::singleShot(0, [&text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "nessuna finestra di messaggio";
        text = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
}

QWidget* ProgramOnScreen::widget(const std::string& window, const std::string& name, int index) const {
    qtui::WindowView* view = frame->viewOf(window);
    // This returns null when the window has no view on screen.
    return view ? view->widgetFor(name, index) : nullptr;
}

QWidget* ProgramOnScreen::container(const std::string& window) const { return frame->containerOf(window); }

forms::Control& ProgramOnScreen::control(const std::string& window, const std::string& name, int index) const {
    return program->openWindow(window).control(name, index);
}

bool ProgramOnScreen::isOpen(const std::string& window) {
    const forms::Window* w = forms::app().loaded(window);
    // A window that is not loaded, or loaded but hidden, counts as closed.
    return w && w->visible();
}

std::vector<std::string> ProgramOnScreen::stacking() const {
    std::vector<std::string> names;
    // StackingOrder lists windows from back to front, so the last name is the one in front. Hidden
    // sub-windows are skipped.
    for (QMdiSubWindow* sub : frame->workspace().subWindowList(QMdiArea::StackingOrder)) {
        if (!sub->isVisible()) continue;
        if (auto* view = dynamic_cast<qtui::WindowView*>(sub->widget())) names.push_back(view->windowName());
    }
    return names;
}

std::string ProgramOnScreen::activeOnScreen() const {
    QMdiSubWindow* sub = frame->workspace().activeSubWindow();
    auto* view = sub ? dynamic_cast<qtui::WindowView*>(sub->widget()) : nullptr;
    // This returns an empty name when no sub-window is active.
    return view ? view->windowName() : "";
}

namespace {
QWidget* keyboardTarget() {
    // An open menu comes first, so menu keys reach it. Otherwise the focus widget counts only if
    // it is in the active window.
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == QApplication::activeWindow() ? focus : nullptr;
}

QWidget* keyboardWhenReady() {
    // This waits up to one second for a target, then returns null.
    return QTest::qWaitFor([] { return keyboardTarget() != nullptr; }, 1000) ? keyboardTarget() : nullptr;
}
}  // namespace

QWidget* ProgramOnScreen::keyboard() { return keyboardTarget(); }

void ProgramOnScreen::type(const QString& text) {
    QWidget* target = keyboardWhenReady();
    ASSERT_NE(target, nullptr) << "la tastiera non è in nessuna finestra attiva";
    QTest::keyClicks(target, text);
}

void ProgramOnScreen::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = keyboardWhenReady();
    ASSERT_NE(target, nullptr) << "la tastiera non è in nessuna finestra attiva";
    QTest::keyClick(target, key, modifiers);
}

void ProgramOnScreen::menuKeys(Qt::Key bar, Qt::Key item) {
    // Alt with the bar key opens the menu; the item key then reaches the popup through
    // keyboardTarget.
    key(bar, Qt::AltModifier);
    key(item);
}

void ProgramOnScreen::tabTo(const QString& caption) {
    // The caption is checked before each press, so a button that already has focus needs none.
    // After 30 presses the test fails.
    for (int step = 0; step < 30; ++step) {
        auto* button = qobject_cast<QAbstractButton*>(keyboard());
        if (button && button->text() == caption) return;
        key(Qt::Key_Tab);
    }
    FAIL() << "Tab non arriva a " << caption.toStdString();
}

void ProgramOnScreen::expectKeyboardIn(const std::string& window) const {
    ASSERT_TRUE(isOpen(window)) << window;
    QWidget* target = keyboardWhenReady();
    ASSERT_NE(target, nullptr) << window;
    EXPECT_TRUE(container(window)->isAncestorOf(target)) << "la tastiera non è in " << window;
}

void ProgramOnScreen::expectQuestionTakesTheKeys(const std::string& question) {
    SCOPED_TRACE(question);
    ASSERT_TRUE(isOpen(question));
    const std::vector<std::string> order = stacking();
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), question) << "la domanda non è davanti";
    EXPECT_EQ(activeOnScreen(), question);
    QWidget* box = widget(question, "txtResponse");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), box);
    const std::string before = control(question, "txtResponse").text();
    // Typing appends to whatever was there, so both the model and the line edit must end with the
    // old text plus 7.
    type("7");
    EXPECT_EQ(control(question, "txtResponse").text(), before + "7");
    EXPECT_EQ(static_cast<QLineEdit*>(box)->text(), QString::fromStdString(before + "7"));
}

}  // namespace qttest
