#pragma once
// A window model: caption, geometry in twips, controls and menus, and the
// life-cycle events Load, Activate and Unload. Each window class has one
// global instance reached through Application::form().

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

struct Menu {
    std::string name;     // mnuNuovo
    std::string caption;  // "&Nuovo"
    bool visible = true;
    bool enabled = true;
    std::function<void()> onClick;
    std::vector<Menu> items;
};

class Window {
public:
    explicit Window(std::string name);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& name() const { return name_; }

    std::string caption;
    int left = 0, top = 0, width = 9000, height = 6000;
    Color backColor = grigio;
    bool mdiChild = true;     // shown inside the main window
    bool mdiFrame = false;    // the main window itself
    bool borderless = false;  // no title bar
    bool maximized = false;   // shown filling the main window; left..height is its restored place
    bool enabled = true;      // false: none of its controls takes the user's input
    std::string picture;      // name of a built-in background picture
    std::vector<Menu> menus;  // menu bar (main window)
    // A window of the design in progress (questions, the summary panel,
    // side panels and sheets of the design): stepping back puts it back as
    // it was, a new design closes it.
    bool ofDesign = false;
    // The backdrop of the others (the summary panel): it stays behind every
    // other window and never takes the activation from one.
    bool backdrop = false;

    bool visible() const { return visible_; }
    // The number of its last activation, 0 when never active: a window
    // activated later has a greater one and stands in front of it.
    std::uint64_t activation() const { return activated_; }
    // Makes the window visible; it becomes the active window (Activate).
    void show();
    void hide();
    // Runs Unload and closes the window; the next access opens it anew.
    void unload();

    Control& add(ControlKind kind, const std::string& name, int index = -1);
    Control* find(const std::string& name, int index = -1) const;
    // The control, or a run-time error naming it.
    Control& control(const std::string& name, int index = -1) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    // Life-cycle events, overridden by the window classes.
    virtual void onLoad() {}
    virtual void onActivate() {}
    virtual void onUnload() {}
    // The user closed the window through its frame; by default it unloads.
    virtual void onUserClose() { unload(); }

    // What the window class keeps beside its controls, for a snapshot of
    // the window (none by default), and putting it back.
    virtual std::any memento() const { return {}; }
    virtual void restoreMemento(const std::any&) {}

private:
    friend class Application;
    std::string name_;
    bool visible_ = false;
    bool unloading_ = false;       // Unload running: a nested unload does nothing
    std::uint64_t activated_ = 0;  // number of its last activation; 0: never active
    std::vector<std::unique_ptr<Control>> controls_;
};

}  // namespace forms
