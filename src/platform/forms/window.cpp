/*
 * Showing and hiding set the flag, then let Application handle activation. Unload is left wholly
 * to Application. Controls are owned in the order they were added and are found by name together
 * with index.
 */
#include "platform/forms/window.h"

#include "platform/basic/numbers.h"
#include "platform/forms/application.h"

namespace forms {

Window::Window(std::string name) : name_(std::move(name)) {}
Window::~Window() = default;

void Window::show() {
    visible_ = true;
    Application::instance().activate(*this);
}

void Window::hide() {
    visible_ = false;
    Application::instance().deactivate(*this);
}

void Window::unload() { Application::instance().unload(*this); }

Control& Window::add(ControlKind kind, const std::string& name, int index) {
    // Each Control sits behind a unique_ptr, so a reference returned by add stays valid as the
    // vector grows.
    controls_.push_back(std::make_unique<Control>(*this, kind, name, index));
    return *controls_.back();
}

Control* Window::find(const std::string& name, int index) const {
    // Name and index must both match. With the default index -1, "optScelta" does not find
    // optScelta(0).
    for (const auto& c : controls_)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

Control& Window::control(const std::string& name, int index) const {
    if (Control* c = find(name, index)) return *c;
    std::string what = index < 0 ? name : name + "(" + std::to_string(index) + ")";
    throw basic::RuntimeError("Controllo inesistente: " + name_ + "." + what);
}

}  // namespace forms
