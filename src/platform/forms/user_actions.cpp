#include "platform/forms/user_actions.h"

#include <algorithm>
#include <functional>

#include "platform/basic/text.h"
#include "platform/forms/application.h"

namespace forms {

namespace {
// A disabled window ignores the user as each of its disabled controls does.
bool takesInput(const Control& control) { return control.enabled && control.window().enabled; }

void selectByUser(Control& control) {
    if (control.kind() == ControlKind::OptionButton) {
        // Every click of an option runs its Click, even when it is already
        // the selected one, so the answer box always follows the option.
        if (control.value()) control.fireClick();
        else control.setValue(true);
    } else if (control.kind() == ControlKind::CheckBox) {
        control.setValue(!control.value());
    } else {
        control.fireClick();
    }
}

// A row of a list chosen: Click runs, not Change, which belongs to typed text.
void pickRow(Control& control, int index) {
    control.setListIndex(index);
    control.fireClick();
}

// The outer event keeps a window closed by the first step alive until both
// have run; a window closed by it gets no DblClick, as on screen. A
// DblClick that fails fails the outer event, whose undo puts back what the
// double click found, as a DblClick's own event does on screen.
void thenDblClick(Control& control, const std::function<void()>& first) {
    Window& window = control.window();
    app().runEvent([&] {
        app().runEvent(first);
        if (app().loaded(window.name()) == &window) control.fireDblClick();
    });
}
}  // namespace

void userClick(Control& control) {
    if (!takesInput(control) || !control.visible) return;
    app().runEvent([&] { selectByUser(control); });
}

void userDblClick(Control& control) {
    if (!takesInput(control) || !control.visible) return;
    thenDblClick(control, [&] { selectByUser(control); });
}

void userType(Control& control, const std::string& text) {
    if (!takesInput(control) || control.locked) return;
    // Without a Change handler nothing runs: no event, nothing to undo.
    if (!control.onChange) return control.setText(text);
    app().runEvent([&] { control.setText(text); });
}

void userKey(Control& control, int keyCode) {
    if (!takesInput(control) || !control.onKeyDown) return;
    app().runEvent([&] { control.fireKeyDown(keyCode); });
}

void userPick(Control& control, int index) {
    if (!takesInput(control)) return;
    app().runEvent([&] { pickRow(control, index); });
}

void userOpenRow(Control& control, int index) {
    if (!takesInput(control) || !control.visible) return;
    thenDblClick(control, [&] { pickRow(control, index); });
}

bool userCancel(Window& window) {
    for (const auto& c : window.controls()) {
        if (!c->cancel || !c->visible || !takesInput(*c)) continue;
        userClick(*c);
        return true;
    }
    return false;
}

bool userEscape(Window& window) {
    const bool hasCancel =
        std::any_of(window.controls().begin(), window.controls().end(), [](const auto& c) { return c->cancel; });
    // A cancel button that takes no input now leaves the window as it is.
    return hasCancel ? userCancel(window) : userCloseKeys(window);
}

bool closesByKeys(const Window& window) {
    // A window without a title bar has no close box; the main window's
    // ends the program, which no key of a child window does.
    return window.mdiChild && !window.borderless && window.enabled;
}

bool userCloseKeys(Window& window) {
    if (!closesByKeys(window)) return false;
    userClose(window);
    return true;
}

void userFocus(Control& control) {
    app().runEvent([&] { control.setFocus(); });
}

void userMenu(Menu& menu) {
    if (!menu.enabled || !menu.visible || !menu.onClick) return;
    app().runEvent([&] { menu.onClick(); });
}

void userClose(Window& window) {
    app().runEvent([&] { window.onUserClose(); });
}

Menu* findMenu(std::vector<Menu>& menus, const std::string& caption) {
    for (Menu& m : menus) {
        if (basic::replaceAll(m.caption, "&", "") == caption) return &m;
        if (Menu* inner = findMenu(m.items, caption)) return inner;
    }
    return nullptr;
}

}  // namespace forms
