/*
 * snapshotOf copies a window into plain values. restoreWindow writes them back by assignment and
 * through Control::restore, so no event runs.
 */
#include "platform/forms/window_snapshot.h"

#include "platform/basic/numbers.h"

namespace forms {

WindowSnapshot snapshotOf(const Window& window) {
    WindowSnapshot s;
    s.name = window.name();
    s.caption = window.caption;
    s.left = window.left;
    s.top = window.top;
    s.width = window.width;
    s.height = window.height;
    // Recorded here, but restoreWindow does not apply it.
    s.visible = window.visible();
    s.enabled = window.enabled;
    s.controls.reserve(window.controls().size());
    for (const auto& c : window.controls()) s.controls.push_back(c->state());
    s.own = window.memento();
    return s;
}

void restoreWindow(Window& window, const WindowSnapshot& snapshot) {
    // A different name or control count throws before any field changes, which keeps matching by
    // position sound.
    if (window.name() != snapshot.name || window.controls().size() != snapshot.controls.size())
        throw basic::RuntimeError("Copia non adatta alla finestra " + window.name());
    window.caption = snapshot.caption;
    window.left = snapshot.left;
    window.top = snapshot.top;
    window.width = snapshot.width;
    window.height = snapshot.height;
    window.enabled = snapshot.enabled;
    for (std::size_t i = 0; i < snapshot.controls.size(); ++i) window.controls()[i]->restore(snapshot.controls[i]);
    // The class's own data is put back last, after every control.
    window.restoreMemento(snapshot.own);
}

}  // namespace forms
