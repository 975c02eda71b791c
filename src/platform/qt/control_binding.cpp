#include "platform/qt/control_binding.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>

#include "platform/forms/application.h"
#include "platform/forms/user_actions.h"
#include "platform/forms/window.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/conversions.h"
#include "platform/qt/sync_scope.h"

namespace qtui {

using forms::ControlKind;

namespace {

// Qt reports a double click as press, release, double click, release; the
// first press and release already ran Click, so the double click adds
// DblClick alone.
void dblClickOnly(forms::Control& control) {
    if (!control.enabled || !control.visible) return;
    forms::app().runEvent([&] { control.fireDblClick(); });
}

bool isButton(ControlKind kind) {
    return kind == ControlKind::CommandButton || kind == ControlKind::OptionButton || kind == ControlKind::CheckBox;
}

// The keys for closing a window: Ctrl+F4 and Ctrl+W, which not every
// platform counts among its own, and those it does.
bool closesWindow(const QKeyEvent& key) {
    const QKeyCombination pressed = key.keyCombination();
    return pressed == (Qt::CTRL | Qt::Key_F4) || pressed == (Qt::CTRL | Qt::Key_W) || key.matches(QKeySequence::Close);
}

// Controls whose rows the user goes through and picks.
bool isRows(ControlKind kind) { return kind == ControlKind::ListBox || kind == ControlKind::DataGrid; }

// Controls whose Click and DblClick come from the mouse events themselves.
bool clicksByMouse(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::TextBox || kind == ControlKind::Frame ||
           kind == ControlKind::DataGrid;
}

}  // namespace

ControlBinding::ControlBinding(const forms::Control& control, QWidget& widget)
    : QObject(&widget), window_(control.window().name()), name_(control.name()), index_(control.index()),
      kind_(control.kind()), multiLine_(control.multiLine), identity_(&control), widget_(widget) {
    watch(widget);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&widget)) watch(*area->viewport());
    connectSignals();
}

bool ControlBinding::binds(const forms::Control& control) const {
    return &control == identity_ && control.kind() == kind_ && control.name() == name_ && control.index() == index_ &&
           (kind_ != ControlKind::TextBox || control.multiLine == multiLine_);
}

void ControlBinding::sync(const forms::Control& control) { syncControlWidget(widget_, control); }

forms::Control* ControlBinding::control() const {
    if (detached_) return nullptr;
    forms::Window* window = forms::app().loaded(window_);
    return window ? window->find(name_, index_) : nullptr;
}

void ControlBinding::watch(QObject& object) { object.installEventFilter(this); }

void ControlBinding::connectSignals() {
    if (auto* button = qobject_cast<QAbstractButton*>(&widget_)) {
        connect(button, &QAbstractButton::clicked, this, [this] {
            if (auto* c = control()) forms::userClick(*c);
        });
    } else if (auto* edit = qobject_cast<QLineEdit*>(&widget_)) {
        connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (auto* c = control()) forms::userType(*c, fromQt(text));
        });
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget_)) {
        // Syncing blocks the signal, so only the user's edits arrive here.
        connect(edit, &QPlainTextEdit::textChanged, this, [this, edit] {
            if (auto* c = control()) forms::userType(*c, modelLines(edit->toPlainText()));
        });
    } else if (auto* combo = qobject_cast<QComboBox*>(&widget_)) {
        connect(combo, &QComboBox::activated, this, [this](int index) {
            if (auto* c = control()) forms::userPick(*c, index);
        });
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
            if (auto* c = control()) forms::userType(*c, fromQt(text));
        });
    } else if (auto* list = qobject_cast<QListWidget*>(&widget_)) {
        connect(list, &QListWidget::itemClicked, this, [this, list](QListWidgetItem* item) {
            const int row = list->row(item);
            if (auto* c = control()) forms::userPick(*c, row);
        });
        connect(list, &QListWidget::itemDoubleClicked, this, [this] {
            if (auto* c = control()) dblClickOnly(*c);
        });
    } else if (auto* grid = qobject_cast<QTableWidget*>(&widget_)) {
        // The row the user moves to becomes the grid's current row.
        connect(grid, &QTableWidget::currentCellChanged, this, [this](int row) {
            if (auto* c = control(); c && row != c->listIndex()) forms::userPick(*c, row);
        });
    }
}

bool ControlBinding::eventFilter(QObject* watched, QEvent* event) {
    if (detached_) return false;
    // What the user does can close the window, and the widget can go with
    // it before the event is over (a message box's loop deletes what was
    // left for deletion before any loop ran): the widget that is gone takes
    // the rest of the event, as nothing may deliver it to the widget now.
    const QPointer<ControlBinding> alive(this);
    const bool taken = filter(*watched, *event);
    return taken || !alive;
}

bool ControlBinding::filter(QObject& watched, QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: return mouse(watched, static_cast<QMouseEvent&>(event));
    case QEvent::ShortcutOverride:
        // The closing keys of a window they close come as keys, whatever
        // shortcut the workspace or another widget may have on them (or
        // lack on this platform).
        if (closesWindow(static_cast<QKeyEvent&>(event))) {
            if (auto* c = control(); c && forms::closesByKeys(c->window())) event.accept();
        }
        return false;
    case QEvent::KeyPress: {
        auto& key = static_cast<QKeyEvent&>(event);
        if (closesWindow(key)) return closeKey();
        if (key.keyCombination() == QKeyCombination(Qt::Key_Escape)) return escapeKey();
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return enterKey();
        if (isRows(kind_) && &watched == &widget_) return rowKeys(key);
        return false;
    }
    case QEvent::FocusIn:
        // Focus that we moved, or that the model already has, is no news.
        if (!SyncScope::active()) {
            forms::Control* c = control();
            if (c && forms::app().focusedControl() != c) forms::userFocus(*c);
        }
        return false;
    default: return false;
    }
}

bool ControlBinding::mouse(QObject& watched, QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return false;
    const bool dblClick = event.type() == QEvent::MouseButtonDblClick;
    if (isButton(kind_)) {
        if (!dblClick) return false;  // the button's clicked signal gives Click
        if (auto* c = control()) dblClickOnly(*c);
        return true;  // the button must not take it as a second press
    }
    if (!clicksByMouse(kind_)) return false;
    if (dblClick) {
        afterDblClick_ = true;
        if (auto* c = control()) dblClickOnly(*c);
    } else if (afterDblClick_) {
        afterDblClick_ = false;
    } else if (static_cast<QWidget&>(watched).rect().contains(event.position().toPoint())) {
        if (auto* c = control()) forms::userClick(*c);
    }
    return false;
}

int ControlBinding::keyboardRow() const {
    if (auto* list = qobject_cast<QListWidget*>(&widget_)) return list->currentRow();
    return static_cast<QTableWidget&>(widget_).currentRow();
}

bool ControlBinding::rowKeys(QKeyEvent& key) {
    forms::Control* c = control();
    if (!c) return false;
    // Space picks the row the keyboard is on, as a click on it would.
    if (key.keyCombination() == QKeyCombination(Qt::Key_Space)) {
        if (const int row = keyboardRow(); row >= 0) forms::userPick(*c, row);
        return true;
    }
    // A grid tells its moves itself, as its current row changes.
    if (kind_ != ControlKind::ListBox) return false;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: break;
    default: return false;
    }
    // The list moves first; the row it lands on is picked, as a click
    // would pick it, also when the list had nowhere to go (one entry, or
    // the first row the keyboard was given on entering the list).
    static_cast<QObject&>(widget_).event(&key);
    if (const int row = keyboardRow(); row >= 0 && row != c->listIndex()) forms::userPick(*c, row);
    return true;
}

bool ControlBinding::escapeKey() {
    auto* c = control();
    return c && forms::userEscape(c->window());
}

bool ControlBinding::closeKey() {
    auto* c = control();
    return c && forms::userCloseKeys(c->window());
}

bool ControlBinding::enterKey() {
    if (kind_ == ControlKind::OptionButton) {
        // The option the keyboard is on, chosen as a double click chooses it.
        if (auto* c = control()) forms::userDblClick(*c);
        return true;
    }
    if (isRows(kind_)) {
        // The row the keyboard is on, opened as a double click opens it.
        if (auto* c = control(); c && keyboardRow() >= 0) forms::userOpenRow(*c, keyboardRow());
        return true;
    }
    if (kind_ != ControlKind::TextBox && kind_ != ControlKind::ComboBox) return false;
    // A one-line box or a combo has no use for the key itself; a multi-line
    // box still breaks the line. Known before the key runs: it can close
    // the window, this binding with it.
    const bool takesKey = kind_ == ControlKind::ComboBox || !multiLine_;
    if (auto* c = control()) forms::userKey(*c, forms::keyEnter);
    return takesKey;
}

}  // namespace qtui
