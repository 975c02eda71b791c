#include "platform/forms/application.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/basic/numbers.h"

namespace forms {

namespace {
Application* applicationInUse = nullptr;
}  // namespace

Application& Application::instance() {
    if (!applicationInUse) throw std::logic_error("nessuna applicazione in uso");
    return *applicationInUse;
}

Application* Application::inUse() { return applicationInUse; }

void Application::use(Application* application) { applicationInUse = application; }

Application::Application() : port_(std::make_shared<QueueMessagePort>()) {}

void Application::registerForm(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

bool Application::isRegistered(const std::string& name) const { return factories_.contains(name); }

std::vector<std::string> Application::registeredNames() const {
    std::vector<std::string> names;
    for (const auto& entry : factories_) names.push_back(entry.first);
    return names;
}

std::unique_ptr<Window> Application::create(const std::string& name) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) throw basic::RuntimeError("Finestra inesistente: " + name);
    return it->second();
}

void Application::unloadNamed(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (Window* w = loaded(name)) w->unload();
}

Window& Application::form(const std::string& name) {
    if (Window* w = loaded(name)) return *w;
    open_.push_back(create(name));
    Window& window = *open_.back();
    try {
        window.onLoad();
    } catch (...) {
        // A window whose Load failed is not open: the next access loads it again.
        unloadWithoutEvent(window);
        throw;
    }
    return window;
}

bool Application::isOpen(const Window& window) const {
    return std::any_of(open_.begin(), open_.end(), [&](const auto& w) { return w.get() == &window; });
}

Window* Application::loaded(const std::string& name) const {
    for (const auto& w : open_)
        if (w->name() == name) return w.get();
    return nullptr;
}

std::vector<Window*> Application::loadedWindows() const {
    std::vector<Window*> windows;
    for (const auto& w : open_) windows.push_back(w.get());
    return windows;
}

void Application::unload(Window& window) {
    auto it = std::find_if(open_.begin(), open_.end(), [&](const auto& w) { return w.get() == &window; });
    if (it == open_.end() || window.unloading_) return;
    window.unloading_ = true;
    try {
        window.onUnload();
    } catch (...) {
        // A failed Unload leaves the window open, to be closed again.
        window.unloading_ = false;
        throw;
    }
    unloadWithoutEvent(window);
}

void Application::unloadRegardless(Window& window, const std::function<bool(const std::exception&)>& restaAperta) {
    try {
        unload(window);
    } catch (const std::exception& error) {
        if (!restaAperta(error)) unloadWithoutEvent(window);
        throw;
    } catch (...) {
        unloadWithoutEvent(window);
        throw;
    }
}

void Application::unloadWithoutEvent(Window& window) {
    auto it = std::find_if(open_.begin(), open_.end(), [&](const auto& w) { return w.get() == &window; });
    if (it == open_.end()) return;
    window.visible_ = false;
    deactivate(window);
    closed_.push_back(std::move(*it));
    open_.erase(it);
    if (depth_ == 0) collectGarbage();
}

void Application::activate(Window& window) {
    if (active_ == &window) return;
    if (window.backdrop)
        if (const Window* front = frontWindow(&window); front && !front->backdrop) return;
    active_ = &window;
    window.activated_ = ++activations_;
    window.onActivate();
}

Window* Application::frontWindow(const Window* besides) const {
    Window* front = nullptr;
    // A backdrop is behind every other window; opening order breaks ties
    // between windows never active: the later one is on top.
    auto behind = [](const Window& a, const Window& b) {
        return a.backdrop != b.backdrop ? a.backdrop : a.activated_ <= b.activated_;
    };
    for (const auto& w : open_) {
        if (w.get() == besides || w->mdiFrame || !w->visible_ || !w->enabled) continue;
        if (!front || behind(*front, *w)) front = w.get();
    }
    return front;
}

void Application::deactivate(Window& window) {
    if (active_ == &window) active_ = nullptr;
    if (focused_ && &focused_->window() == &window) focused_ = nullptr;
}

namespace {
// Going back can fail in turn (a window's Load reads a database that has
// just gone away); the event's own message is shown all the same.
bool undone(const Application::Undo& undo) {
    try {
        undo();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
}  // namespace

void Application::runEvent(const std::function<void()>& handler) {
    const bool outermost = depth_ == 0;
    Undo undo = outermost && checkpoint ? checkpoint() : Undo{};
    ++depth_;
    bool failed = false;
    try {
        handler();
        // The active window closed or hid, and nothing took its place.
        if (outermost && !active_)
            if (Window* front = frontWindow()) activate(*front);
    } catch (const UnansweredQuestion&) {
        --depth_;
        if (depth_ == 0) collectGarbage();
        throw;
    } catch (const std::exception& error) {
        failed = true;
        AvvisoErrore avviso = avvisoErrore(error);
        const auto* known = dynamic_cast<const basic::RuntimeError*>(&error);
        if (undo) {
            Window* const inUse = active_;
            Control* const keyboard = focused_;
            // Only a window outside the design keeps its place over the
            // windows the undo shows again: the order is taken for it alone.
            const bool outsideTheDesign = inUse && !inUse->ofDesign;
            std::vector<std::pair<Window*, std::uint64_t>> order;
            if (outsideTheDesign)
                for (const auto& w : open_) order.emplace_back(w.get(), w->activated_);
            const bool restored = undone(undo);
            if (outsideTheDesign && isOpen(*inUse) && inUse->visible_ && inUse->enabled)
                keepInFront(*inUse, keyboard, order);
            if (restored && !(known && known->diceCosaFare()))
                avviso.testo += "\rIl passo non è stato eseguito e i dati sono rimasti come prima: cambiare la "
                                "risposta oppure correggere la causa indicata, poi riprovare.";
        }
        msgBox(avviso.testo, MsgButtons::OK, avviso.icona);
    }
    --depth_;
    if (depth_ == 0) {
        collectGarbage();
        if (!failed && onEventDone) onEventDone();
        if (onSettled) onSettled();
    }
}

void Application::keepInFront(Window& inUse, Control* keyboard,
                              const std::vector<std::pair<Window*, std::uint64_t>>& order) {
    // The undo shows the windows of the design it puts back, which
    // activates them one after the other: each window takes back its
    // place, the one in use in front of them all, its keyboard where it was.
    for (const auto& [window, activated] : order)
        if (isOpen(*window)) window->activated_ = activated;
    active_ = &inUse;
    inUse.activated_ = ++activations_;
    Control* const focus = keyboard && &keyboard->window() == &inUse ? keyboard : nullptr;
    if (focused_ != focus) setFocusedControl(focus);
}

void Application::quit() {
    quitRequested_ = true;
    if (onQuit) onQuit();
}

void Application::collectGarbage() {
    // A handler may show or focus its window after closing it; nothing may
    // keep pointing at the window once it is gone.
    for (const auto& window : closed_) {
        if (active_ == window.get()) active_ = nullptr;
        if (focused_ && &focused_->window() == window.get()) focused_ = nullptr;
    }
    closed_.clear();
}

AvvisoErrore avvisoErrore(const std::exception& error) {
    const auto* known = dynamic_cast<const basic::RuntimeError*>(&error);
    if (known && known->eUnaSituazione()) return {error.what(), MsgIcon::Exclamation};
    return {std::string("Errore: ") + error.what(), MsgIcon::Critical};
}

}  // namespace forms
