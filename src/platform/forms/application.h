#pragma once
// The window registry and event loop state: one global instance per window
// class (opened on first access), deferred destruction of closed windows,
// the error boundary around every event handler, and the message port.

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/messages.h"
#include "platform/forms/window.h"

namespace forms {

class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application in use: the windows and events go through it. Its
    // owner puts it in use and, when done, puts the one before back.
    static Application& instance();
    static Application* inUse();
    static void use(Application* application);

    using Factory = std::function<std::unique_ptr<Window>()>;
    // Registers (or replaces) the class behind a window name.
    void registerForm(const std::string& name, Factory factory);
    bool isRegistered(const std::string& name) const;
    std::vector<std::string> registeredNames() const;  // in name order
    // A new instance of the class, not opened (no Load, not the global
    // instance): what the class itself lays out.
    std::unique_ptr<Window> create(const std::string& name) const;

    // The window's global instance, opened (Load) when it is not open.
    Window& form(const std::string& name);
    template <class W> W& form(const std::string& name) { return dynamic_cast<W&>(form(name)); }
    // The open instance, or nullptr; never opens.
    Window* loaded(const std::string& name) const;
    std::vector<Window*> loadedWindows() const;  // in opening order
    // Unloads, in order, those of the named windows still loaded: by name,
    // since an Unload may close other windows in turn.
    void unloadNamed(const std::vector<std::string>& names);

    void unload(Window& window);
    // Unload, and the window closes even when its Unload fails, but for a
    // failure `restaAperta` keeps it open for; the failure then comes after.
    void unloadRegardless(Window& window, const std::function<bool(const std::exception&)>& restaAperta);
    Window* activeWindow() const { return active_; }
    // The window in front: of the visible windows that take input (the
    // main window aside), the one activated last, a backdrop only when
    // there is no other; nullptr when none.
    // `besides` is left out, as a window closing asks who comes after it.
    Window* frontWindow(const Window* besides = nullptr) const;
    Control* focusedControl() const { return focused_; }
    // Counts the moves of the focus, so a view can tell a new move into
    // the control that had the focus before from no move at all.
    std::uint64_t focusMoves() const { return focusMoves_; }

    // Runs an event handler inside the error boundary: a run-time error
    // becomes the message of avvisoErrore and the program goes on.
    // Windows closed during the event are destroyed when the outermost
    // handler returns, then the settled observer runs. An outermost event
    // that leaves no window active activates the window in front, which
    // runs its Activate as it did when it first became active.
    void runEvent(const std::function<void()>& handler);
    bool insideEvent() const { return depth_ > 0; }

    MessagePort& messages() { return *port_; }
    void setMessagePort(std::shared_ptr<MessagePort> port) { port_ = std::move(port); }

    // Called after every outermost event, for views that follow the models.
    std::function<void()> onSettled;
    // The program's undo around every outermost event: the checkpoint is
    // taken before the handler runs and returns how to go back to it; a
    // handler that fails is undone that way before its message shows, so a
    // failed event leaves things as they were; a window outside the design
    // (ofDesign) active when it failed stays active, its focus unmoved, and
    // the windows stand in front of one another as they did.
    // onEventDone runs after an event that ended without error, before the
    // settled observer.
    using Undo = std::function<void()>;
    std::function<Undo()> checkpoint;
    std::function<void()> onEventDone;
    // The program asked to end (menu Esci).
    void quit();
    bool quitRequested() const { return quitRequested_; }
    std::function<void()> onQuit;

    // Used by Window and Control. A backdrop is not activated while
    // another window is in front.
    void activate(Window& window);
    void deactivate(Window& window);
    void setFocusedControl(Control* control) {
        focused_ = control;
        ++focusMoves_;
    }

private:
    void collectGarbage();
    void unloadWithoutEvent(Window& window);
    bool isOpen(const Window& window) const;
    // After a failed event's undo: the window the user was in (outside the
    // design) is active again, the windows stand as in `order` (each with
    // its activation number then) behind it.
    void keepInFront(Window& inUse, Control* keyboard, const std::vector<std::pair<Window*, std::uint64_t>>& order);

    std::map<std::string, Factory> factories_;
    std::vector<std::unique_ptr<Window>> open_;
    std::vector<std::unique_ptr<Window>> closed_;
    Window* active_ = nullptr;
    Control* focused_ = nullptr;
    std::uint64_t focusMoves_ = 0;
    std::uint64_t activations_ = 0;  // the last activation's number
    int depth_ = 0;
    bool quitRequested_ = false;
    std::shared_ptr<MessagePort> port_;
};

inline Application& app() { return Application::instance(); }
template <class W = Window> W& form(const std::string& name) { return app().form<W>(name); }

// The message of an error that stopped a step: "Errore: " and the cause,
// with the critical icon; a situation the user can change (a database
// another program holds, a full disk) is told as it is, without "Errore:",
// with the exclamation icon.
struct AvvisoErrore {
    std::string testo;
    MsgIcon icona;
};
AvvisoErrore avvisoErrore(const std::exception& error);

}  // namespace forms
