/*
 * Builds one shared QApplication, a model MDI frame with a File menu, and a test window whose
 * controls write each event they receive into a shared log. SetUp registers both forms, shows the
 * frame and waits until it is active, then opens the test window inside an event so that its view
 * exists, and finally clears the log. TearDown destroys the frame before the application in use
 * and then flushes deferred deletions. The click helpers send mouse input to the top-level
 * window's handle, at a point mapped into that window.
 */
#include "qt_fixture.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "platform/qt/window_view.h"

namespace qttest {

using forms::ControlKind;

// The statics keep argc and argv alive as long as the QApplication, which holds on to them. The
// lambda runs only once, so every test shares the same application.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        auto* app = new QApplication(argc, argv);
        QApplication::setApplicationDisplayName("Korvane di prova");
        return app;
    }();
    (void)application;
}

FrameWindow::FrameWindow(Log& log) : forms::Window("frmMDI") {
    caption = "   ------- @@ Prova - MIX DESIGN @@ -------";
    mdiFrame = true;
    mdiChild = false;
    left = 20;
    top = 20;
    width = 15045;
    height = 9930;
    picture = "sfondo";
    // The handler captures name by value, because the string passed in is gone by the time a click
    // runs.
    auto item = [&log](const std::string& name, const std::string& caption) {
        forms::Menu menu;
        menu.name = name;
        menu.caption = caption;
        menu.onClick = [&log, name] { log.push_back(name + ".Click"); };
        return menu;
    };
    forms::Menu file = item("mnuFile", "&File");
    // Clicking File only opens its items, so its own logging handler is cleared.
    file.onClick = nullptr;
    file.items = {item("mnuNew", "&Nuovo"), item("mnuCarica", "&Carica"), item("mnuScore1", "-"),
                  item("mnuExit", "&Esci")};
    // Exit's logging handler is replaced: clicking it quits the application instead of writing to
    // the log.
    file.items.back().onClick = [] { forms::app().quit(); };
    menus = {file, item("mnuAggregati", "&Aggregati"), item("mnuHelp", "&?")};
}

TestWindow::TestWindow(Log& log, const std::string& name) : forms::Window(name) {
    caption = "Finestra di prova";
    left = 600;
    top = 900;
    width = 7800;
    height = 5700;
    // Returns the control so the caller can set one more property in the same statement.
    auto add = [this](ControlKind kind, const std::string& control, int index, int l, int t, int w, int h) -> auto& {
        forms::Control& c = forms::Window::add(kind, control, index);
        c.left = l;
        c.top = t;
        c.width = w;
        c.height = h;
        return c;
    };
    add(ControlKind::Label, "lblTitle", -1, 240, 180, 7200, 300).caption = "Tipo di opera da realizzare";
    control("lblTitle").backTransparent = true;
    control("lblTitle").font.bold = true;
    add(ControlKind::TextBox, "txtResponse", -1, 240, 600, 2400, 315);
    add(ControlKind::Frame, "fraScelta", -1, 240, 1080, 3600, 1560).caption = "Opera";
    const char* options[] = {"Edificio", "Ponte", "Galleria"};
    for (int i = 1; i <= 3; ++i)
        add(ControlKind::OptionButton, "optScelta", i, 420, 1080 + i * 360, 3000, 300).caption = options[i - 1];
    add(ControlKind::CheckBox, "ckbScelta", -1, 240, 2820, 3600, 300).caption = "Ambiente aggressivo";
    add(ControlKind::ComboBox, "cboColonna", -1, 4200, 600, 2400, 315).items = {"A", "B", "C"};
    add(ControlKind::ListBox, "lstAggregati", -1, 4200, 1080, 3000, 1560).items = {"Sabbia", "Ghiaietto", "Pietrisco"};
    // The line is placed by its endpoints, so its box is left at zero.
    forms::Control& line = add(ControlKind::Line, "linSepara", -1, 0, 0, 0, 0);
    line.x1 = 240;
    line.y1 = 3300;
    line.x2 = 7440;
    line.y2 = 3300;
    line.foreColor = forms::rgb(0, 0, 128);
    add(ControlKind::TextBox, "txtNote", -1, 240, 3540, 4800, 900).multiLine = true;
    add(ControlKind::CommandButton, "cmdConferm", -1, 5760, 4500, 1680, 480).caption = "&Conferma";
    // Handlers are wired only after every control has been added, so each control in controls()
    // gets all five.
    for (const auto& owned : controls()) {
        forms::Control* c = owned.get();
        const std::string who = c->qualifiedName();
        c->onClick = [this, &log, who] {
            log.push_back(who + ".Click");
            // onConfirm runs after the Click entry is logged, so a test sees that entry before
            // anything onConfirm does.
            if (who == "cmdConferm" && onConfirm) onConfirm();
        };
        c->onDblClick = [&log, who] { log.push_back(who + ".DblClick"); };
        // The Change entry reads the control's text when the change fires, not when the handler is
        // wired.
        c->onChange = [&log, c, who] { log.push_back(who + ".Change:" + c->text()); };
        c->onKeyDown = [&log, who](int key) { log.push_back(who + ".KeyDown:" + std::to_string(key)); };
        c->onGotFocus = [&log, who] { log.push_back(who + ".GotFocus"); };
    }
}

void QtFrameTest::SetUp() {
    ensureApplication();
    application.emplace();
    forms::app().registerForm("frmMDI", [this] { return std::make_unique<FrameWindow>(log); });
    forms::app().registerForm("frmProva", [this] { return std::make_unique<TestWindow>(log); });
    frame = std::make_unique<qtui::MainFrame>(forms::form("frmMDI"));
    frame->show();
    frame->activateWindow();
    // The test window is opened only after the frame is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // Shown inside an event so the views follow and the view is built; the next line checks that.
    inEvent([] { forms::form("frmProva").show(); });
    ASSERT_NE(frame->viewOf("frmProva"), nullptr);
    // Drops the entries made while opening, so a test's log starts empty.
    log.clear();
}

void QtFrameTest::TearDown() {
    frame.reset();
    application.reset();
    // Deletes the widgets that were scheduled for deferred deletion during teardown, so none
    // outlives the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* QtFrameTest::widget(const std::string& name, int index) const {
    qtui::WindowView* view = frame->viewOf("frmProva");
    // Null when frmProva has no view.
    return view ? view->widgetFor(name, index) : nullptr;
}

namespace {
QPoint inWindow(QWidget* widget, QPoint at) {
    // A null point means the widget's centre; since QPoint(0,0) is also null, the exact top-left
    // corner can't be asked for.
    if (at.isNull()) at = widget->rect().center();
    return widget->mapTo(widget->window(), at);
}
}  // namespace

void click(QWidget* widget, QPoint at) {
    // Input is sent through the window handle in window coordinates, so Qt's own hit testing picks
    // the widget that receives it.
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, inWindow(widget, at));
}

void doubleClick(QWidget* widget, QPoint at) {
    QTest::mouseDClick(widget->window()->windowHandle(), Qt::LeftButton, {}, inWindow(widget, at));
}

}  // namespace qttest
