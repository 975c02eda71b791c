#pragma once
// A copy of what a window shows and keeps: its own properties, every
// control's properties and the data the window class keeps beside them.
// Putting a copy back raises no event, so a window can be returned to an
// earlier moment exactly as it was then.

#include <any>
#include <string>
#include <vector>

#include "platform/forms/window.h"

namespace forms {

struct WindowSnapshot {
    std::string name;
    std::string caption;
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = false;
    bool enabled = true;
    std::vector<Control::State> controls;  // in the window's control order
    std::any own;                          // Window::memento()
};

WindowSnapshot snapshotOf(const Window& window);
// The window must be of the class the snapshot was taken of; its controls
// are matched by position, as a window class always adds the same ones.
// Visibility is left to the caller: showing a window activates it.
void restoreWindow(Window& window, const WindowSnapshot& snapshot);

}  // namespace forms
