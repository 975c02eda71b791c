// What the user does on screen reaches the model, through real Qt input
// events, exactly once and in order.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "qt_fixture.h"

namespace qttest {
namespace {

using Events = std::vector<std::string>;

class FrameEvents : public QtFrameTest {};

TEST_F(FrameEvents, ClickOnOptionSelectsItAndRunsItsClick) {
    click(widget("optScelta", 2));
    EXPECT_EQ(log, (Events{"optScelta(2).GotFocus", "optScelta(2).Click"}));
    EXPECT_TRUE(control("optScelta", 2).value());
    EXPECT_FALSE(control("optScelta", 1).value());
    EXPECT_TRUE(static_cast<QRadioButton*>(widget("optScelta", 2))->isChecked());
}

// A real double click is press, release, double click, release: the model
// sees Click for the first press and DblClick once, never a second Click.
TEST_F(FrameEvents, DoubleClickRunsClickThenDblClickOnce) {
    struct Case {
        std::string name;
        int index;
    };
    for (const Case& c : {Case{"optScelta", 3}, Case{"ckbScelta", -1}, Case{"cmdConferm", -1}, Case{"lblTitle", -1},
                          Case{"txtResponse", -1}}) {
        SCOPED_TRACE(c.name);
        inEvent([&] { control(c.name, c.index).setFocus(); });
        log.clear();
        doubleClick(widget(c.name, c.index));
        const std::string who = control(c.name, c.index).qualifiedName();
        EXPECT_EQ(log, (Events{who + ".Click", who + ".DblClick"}));
    }
    EXPECT_TRUE(control("optScelta", 3).value());
    EXPECT_TRUE(control("ckbScelta").value()) << "the check box toggles once";
}

TEST_F(FrameEvents, TypingRunsChangeAndEnterRunsKeyDown) {
    QWidget* box = widget("txtResponse");
    click(widget("cmdConferm"));
    click(box);
    QTest::keyClicks(box, "12");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(log, (Events{"cmdConferm.GotFocus", "cmdConferm.Click", "txtResponse.GotFocus", "txtResponse.Click",
                           "txtResponse.Change:1", "txtResponse.Change:12", "txtResponse.KeyDown:13"}));
    EXPECT_EQ(control("txtResponse").text(), "12");
}

// Tab passes a locked box, and reaches it again once it is unlocked; a
// click still focuses it.
TEST_F(FrameEvents, TabPassesALockedBoxAndAClickStillFocusesIt) {
    struct Case {
        bool locked;
        const char* next;
    };
    for (const Case& c : {Case{false, "txtNote"}, Case{true, "cmdConferm"}, Case{false, "txtNote"}}) {
        SCOPED_TRACE(std::string("locked ") + (c.locked ? "1" : "0"));
        inEvent([&] { control("txtNote").locked = c.locked; });
        click(widget("lstAggregati"));
        log.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), widget(c.next));
        click(widget("txtNote"));
        EXPECT_EQ(QApplication::focusWidget(), widget("txtNote"));
        EXPECT_EQ(std::count(log.begin(), log.end(), "txtNote.GotFocus"), 1);
    }
}

// The model moving the focus while a button is held down (a window
// activated by the press) waits for the release: the press and the
// release stay one click, and the focus moves after it.
TEST_F(FrameEvents, AButtonHeldDownKeepsTheFocusUntilItsClick) {
    QWidget* button = widget("cmdConferm");
    const QPoint at = button->mapTo(button->window(), button->rect().center());
    QTest::mousePress(button->window()->windowHandle(), Qt::LeftButton, {}, at);
    inEvent([this] { control("txtResponse").setFocus(); });
    EXPECT_EQ(QApplication::focusWidget(), button);
    QTest::mouseRelease(button->window()->windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(std::count(log.begin(), log.end(), "cmdConferm.Click"), 1);
    EXPECT_EQ(QApplication::focusWidget(), widget("txtResponse"));
}

TEST_F(FrameEvents, TextSetByTheModelDoesNotComeBackAsTyping) {
    window().onConfirm = [this] { control("txtResponse").setText("R3"); };
    click(widget("cmdConferm"));
    EXPECT_EQ(log, (Events{"cmdConferm.GotFocus", "cmdConferm.Click", "txtResponse.Change:R3"}));
    EXPECT_EQ(static_cast<QLineEdit*>(widget("txtResponse"))->text(), "R3");
}

TEST_F(FrameEvents, ComboTellsAPickFromTyping) {
    auto* combo = static_cast<QComboBox*>(widget("cboColonna"));
    click(combo);
    QTest::keyClick(combo, Qt::Key_Down);  // picks the next item
    EXPECT_EQ(control("cboColonna").listIndex(), 0);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(control("cboColonna").listIndex(), 1);
    EXPECT_EQ(control("cboColonna").text(), "B");
    QTest::keyClicks(combo, "x");
    QTest::keyClick(combo, Qt::Key_Enter);
    EXPECT_EQ(log, (Events{"cboColonna.GotFocus", "cboColonna.Click", "cboColonna.Click", "cboColonna.Change:Bx",
                           "cboColonna.KeyDown:13"}));
    EXPECT_EQ(combo->count(), 3) << "Enter adds no item";
}

TEST_F(FrameEvents, ListClickPicksTheItem) {
    auto* list = static_cast<QListWidget*>(widget("lstAggregati"));
    const QRect second = list->visualItemRect(list->item(1));
    click(list->viewport(), second.center());
    doubleClick(list->viewport(), list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(log,
              (Events{"lstAggregati.GotFocus", "lstAggregati.Click", "lstAggregati.Click", "lstAggregati.DblClick"}));
    EXPECT_EQ(control("lstAggregati").listIndex(), 2);
    EXPECT_EQ(control("lstAggregati").text(), "Pietrisco");

    // Moving through the list with the keys picks as well; the top row
    // going nowhere picks nothing.
    log.clear();
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(log, (Events{"lstAggregati.Click"}));
    EXPECT_EQ(control("lstAggregati").text(), "Sabbia");
}

// The row the keyboard is on is the one picked, however many rows the
// list has: the keys that move pick the row they land on, even when there
// is nowhere to go; Space picks it as a click does, Enter opens it as a
// double click does.
TEST_F(FrameEvents, ListRowWithTheKeyboardIsTheOnePicked) {
    struct Case {
        int rows;
        Qt::Key key;
        int picked;
        Events events;
    };
    const Events click{"lstAggregati.Click"}, open{"lstAggregati.Click", "lstAggregati.DblClick"};
    for (const Case& c :
         {Case{1, Qt::Key_Down, 0, click}, Case{1, Qt::Key_Up, 0, click}, Case{1, Qt::Key_Home, 0, click},
          Case{1, Qt::Key_Space, 0, click}, Case{1, Qt::Key_Return, 0, open}, Case{3, Qt::Key_Space, 0, click},
          Case{3, Qt::Key_Enter, 0, open}, Case{3, Qt::Key_Down, 1, click}}) {
        SCOPED_TRACE(std::to_string(c.rows) + " " + QKeySequence(c.key).toString().toStdString());
        inEvent([&] {
            forms::Control& list = control("lstAggregati");
            list.items.resize(static_cast<std::size_t>(c.rows));
            list.setListIndex(-1);
            control("cboColonna").setFocus();
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), widget("lstAggregati"));
        log.clear();
        QTest::keyClick(widget("lstAggregati"), c.key);
        EXPECT_EQ(log, c.events);
        EXPECT_EQ(control("lstAggregati").listIndex(), c.picked);
        const auto* list = static_cast<QListWidget*>(widget("lstAggregati"));
        EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->item(c.picked)});
    }
}

// Esc, wherever the keyboard is in the window, clicks its cancel button;
// a window without one closes as its close box closes it, unless it has
// none (no title bar), when Esc is a key as any other.
TEST_F(FrameEvents, EscClicksTheCancelButtonOrClosesTheWindow) {
    enum class Kind { WithCancel, WithoutCancel, Borderless };
    for (Kind kind : {Kind::WithCancel, Kind::WithoutCancel, Kind::Borderless}) {
        for (const char* name : {"txtResponse", "cboColonna", "lstAggregati", "txtNote", "cmdConferm"}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(static_cast<int>(kind)));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            inEvent([&] {
                window().show();
                control("cmdConferm").cancel = kind == Kind::WithCancel;
                window().borderless = kind == Kind::Borderless;
                control(name).setFocus();
            });
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == widget(name); }, 1000));
            log.clear();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_EQ(log, kind == Kind::WithCancel ? Events{"cmdConferm.Click"} : Events{});
            EXPECT_EQ(forms::app().loaded("frmProva") == nullptr, kind == Kind::WithoutCancel);
        }
    }
}

// Enter on an option chooses it as a double click does.
TEST_F(FrameEvents, EnterOnAnOptionIsADoubleClick) {
    inEvent([this] { control("optScelta", 2).setFocus(); });
    log.clear();
    QTest::keyClick(widget("optScelta", 2), Qt::Key_Return);
    EXPECT_EQ(log, (Events{"optScelta(2).Click", "optScelta(2).DblClick"}));
    EXPECT_TRUE(control("optScelta", 2).value());
}

// A double click whose handler moves the focus runs on the second press,
// while the button is down: the focus follows once the button is up.
TEST_F(FrameEvents, FocusMovedByADoubleClickArrivesAfterTheRelease) {
    control("optScelta", 1).onDblClick = [this] { control("txtNote").setFocus(); };
    doubleClick(widget("optScelta", 1));
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == widget("txtNote"); }));
}

TEST_F(FrameEvents, MultiLineBoxKeepsTheModelsLineBreaks) {
    inEvent([this] { control("txtNote").setText("riga 1\r\nriga 2"); });
    auto* note = static_cast<QPlainTextEdit*>(widget("txtNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->toPlainText(), "riga 1\nriga 2");
    click(note);
    QTest::keyClick(note, Qt::Key_End, Qt::ControlModifier);
    log.clear();
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, "3");
    EXPECT_EQ(log, (Events{"txtNote.KeyDown:13", "txtNote.Change:riga 1\r\nriga 2\r\n",
                           "txtNote.Change:riga 1\r\nriga 2\r\n3"}));
}

TEST_F(FrameEvents, MenuCommandsRunTheirHandlers) {
    QAction* nuovo = frame->menuAction("Nuovo");
    ASSERT_NE(nuovo, nullptr);
    EXPECT_EQ(nuovo->text(), "&Nuovo");
    nuovo->trigger();
    frame->menuAction("Aggregati")->trigger();
    EXPECT_EQ(log, (Events{"mnuNew.Click", "mnuAggregati.Click"}));
}

TEST_F(FrameEvents, ClosingASubwindowAsksTheModel) {
    auto* sub = static_cast<QMdiSubWindow*>(frame->containerOf("frmProva"));
    sub->close();
    EXPECT_EQ(forms::app().loaded("frmProva"), nullptr) << "the model's default is to unload";
    EXPECT_EQ(frame->viewOf("frmProva"), nullptr);
}

// The handler of a button closes its own window: the widgets go only after
// the button's signal is over, and the window opens anew on next access.
TEST_F(FrameEvents, ButtonMayCloseItsOwnWindow) {
    window().onConfirm = [this] { window().unload(); };
    click(widget("cmdConferm"));
    EXPECT_EQ(forms::app().loaded("frmProva"), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    inEvent([] { forms::form("frmProva").show(); });
    ASSERT_NE(widget("optScelta", 1), nullptr);
    log.clear();
    click(widget("optScelta", 1));
    EXPECT_EQ(log, (Events{"optScelta(1).GotFocus", "optScelta(1).Click"}));
}

// The handler closes its own window and a message box comes up: the box's
// loop may delete the window's widgets (what was left for deletion before
// any loop ran goes in the first loop), and the rest of the event, the key
// or the mouse button that ran the handler, reaches none of them.
TEST_F(FrameEvents, AWindowClosedByItsHandlerBeforeAMessageBoxTakesNoMoreOfTheEvent) {
    enum class Way { Enter, Click };
    struct Case {
        std::string name;
        int index;
        Way way;
    };
    for (const Case& c :
         {Case{"txtResponse", -1, Way::Enter}, Case{"txtNote", -1, Way::Enter}, Case{"optScelta", 2, Way::Enter},
          Case{"lblTitle", -1, Way::Click}, Case{"txtResponse", -1, Way::Click}, Case{"cmdConferm", -1, Way::Click}}) {
        SCOPED_TRACE(c.name + (c.way == Way::Enter ? " Invio" : " clic"));
        inEvent([] { forms::form("frmProva").show(); });
        forms::Window& shown = window();
        auto closeThenTell = [this, &shown] {
            shown.unload();
            frame->sync();
            QEventLoop box;
            QTimer::singleShot(0, &box, &QEventLoop::quit);
            box.exec();
        };
        forms::Control& target = control(c.name, c.index);
        target.onKeyDown = [closeThenTell](int) { closeThenTell(); };
        target.onDblClick = closeThenTell;
        target.onClick = closeThenTell;
        QWidget* on = widget(c.name, c.index);
        ASSERT_NE(on, nullptr);
        if (c.way == Way::Enter) {
            inEvent([&target] { target.setFocus(); });
            QTest::keyClick(on, Qt::Key_Return);
        } else {
            click(on);
        }
        EXPECT_EQ(forms::app().loaded("frmProva"), nullptr);
        EXPECT_EQ(frame->viewOf("frmProva"), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(FrameEvents, EsciEndsTheEventLoop) {
    QTimer::singleShot(0, frame.get(), [this] { frame->menuAction("Esci")->trigger(); });
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    timeout.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(forms::app().quitRequested());
}

}  // namespace
}  // namespace qttest
