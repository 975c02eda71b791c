#pragma once
// What a user does to a window, as the Qt views and the scenario runner
// deliver it: each action runs inside the error boundary.

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/window.h"

namespace forms {

// A click: options are selected, check boxes toggle, then Click runs.
void userClick(Control& control);
// A double click: the Click of the first press, then DblClick once.
void userDblClick(Control& control);
// Text typed into a text box or a combo's edit field (Change runs).
void userType(Control& control, const std::string& text);
// A key pressed in a control (KeyDown).
void userKey(Control& control, int keyCode);
// An item of a combo or list box chosen (Click runs).
void userPick(Control& control, int index);
// Enter on a row of a list box or a grid: the row is picked and opened,
// as a double click on it does (Click, then DblClick).
void userOpenRow(Control& control, int index);
// Esc in a window: its cancel button is clicked. Whether the window has
// one that takes the user's input.
bool userCancel(Window& window);
// Esc in a window: its cancel button, when it has one; a window without
// one closes as its close box closes it (userCloseKeys). Whether the key
// did either.
bool userEscape(Window& window);
// Whether the keys for closing a window (Ctrl+F4) close it: a child window
// with a close box that takes the user's input.
bool closesByKeys(const Window& window);
// The keys for closing a window: it closes as its close box closes it,
// nothing saved, when they close it (closesByKeys); whether they do.
bool userCloseKeys(Window& window);
// The focus moved into a control (GotFocus).
void userFocus(Control& control);
// A menu command.
void userMenu(Menu& menu);
// The user closed a window through its frame.
void userClose(Window& window);

// A menu item found by its caption without "&" (depth first), or nullptr.
Menu* findMenu(std::vector<Menu>& menus, const std::string& caption);

}  // namespace forms
