#include "platform/qt/main_frame.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QThread>
#include <QTimer>

#include "platform/forms/application.h"
#include "platform/forms/user_actions.h"
#include "platform/qt/artwork.h"
#include "platform/qt/conversions.h"
#include "platform/qt/message_port.h"
#include "platform/qt/sync_scope.h"
#include "platform/qt/window_host.h"
#include "platform/qt/workspace.h"

namespace qtui {

namespace {
// exit, not quit: quit would first ask every window to close, and the
// windows leave that to the model. Without a running loop there is
// nothing to end, and Qt would otherwise end the next loop at once.
void endEventLoop() {
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}
}  // namespace

MainFrame::MainFrame(forms::Window& frameModel, QWidget* parent)
    : QMainWindow(parent), name_(frameModel.name()), workspace_(new Workspace(this)), menus_(*menuBar(), name_),
      port_(std::make_shared<QtMessagePort>(this, [this] { sync(); })) {
    setCentralWidget(workspace_);
    const QIcon icon = programIcon();
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
    connect(workspace_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        WindowHost* host = hostOf(sub);
        if (!host || host->activatedByUser()) return;
        // The model kept another window active (the one in front of a
        // backdrop): once the workspace has done raising this one, the
        // screen follows the model again.
        QTimer::singleShot(0, this, [this] { sync(); });
    });

    forms::Application& app = forms::app();
    previousSettled_ = app.onSettled;
    previousQuit_ = app.onQuit;
    app.onSettled = [this] {
        if (previousSettled_) previousSettled_();
        sync();
    };
    app.onQuit = [this] {
        if (previousQuit_) previousQuit_();
        endEventLoop();
    };
    app.setMessagePort(port_);
    // Mouse releases, after which a focus the model moved meanwhile is due.
    QApplication::instance()->installEventFilter(this);
    sync();
}

MainFrame::~MainFrame() {
    // As each window goes the workspace activates another one: no choice
    // of the user's for the model, and the hosts are being deleted.
    disconnect(workspace_, nullptr, this, nullptr);
    forms::Application& app = forms::app();
    app.onSettled = previousSettled_;
    app.onQuit = previousQuit_;
    if (&app.messages() == port_.get()) app.setMessagePort(std::make_shared<forms::QueueMessagePort>());
    for (auto& [name, host] : std::exchange(hosts_, {})) delete host;
}

void MainFrame::sync() {
    if (syncing_) return;
    syncing_ = true;
    {
        const SyncScope scope;
        if (forms::Window* frame = forms::app().loaded(name_)) {
            syncFrame(*frame);
            syncWindows();
            // The workspace keeps its active window on top: it is set first.
            syncActiveWindow();
            syncStacking();
            syncFocus();
        } else {
            // Closing the main window ends the program.
            retireAll();
            hide();
            endEventLoop();
        }
    }
    syncing_ = false;
}

void MainFrame::syncFrame(const forms::Window& frame) {
    const QString title = toQt(frame.caption);
    if (windowTitle() != title) setWindowTitle(title);
    menus_.sync(frame.menus);
    const std::array<int, 4> placement{frame.left, frame.top, frame.width, frame.height};
    if (placement != placed_) {
        const QRect geometry = pixelRect(frame.left, frame.top, frame.width, frame.height);
        move(geometry.topLeft());
        // The model's size is the client area, where the windows stand:
        // the workspace inside its border, below the menu bar.
        const int border = 2 * workspace_->frameWidth();
        resize(geometry.width() + border, geometry.height() + border + menuBar()->sizeHint().height());
        placed_ = placement;
    }
    workspace_->setBackdrop(frame.picture, toQColor(frame.backColor), QGuiApplication::applicationDisplayName());
}

void MainFrame::syncWindows() {
    std::set<std::string> open;
    for (forms::Window* window : forms::app().loadedWindows()) {
        if (window->mdiFrame) continue;
        auto it = hosts_.find(window->name());
        if (it != hosts_.end() && !it->second->hosts(*window)) {
            it->second->retire();
            hosts_.erase(it);
            it = hosts_.end();
        }
        if (it == hosts_.end()) {
            // A window gets its view when it is first shown.
            if (!window->visible()) continue;
            it = hosts_.emplace(window->name(), new WindowHost(*window, *workspace_, *this)).first;
        }
        it->second->sync(*window);
        open.insert(window->name());
    }
    for (auto it = hosts_.begin(); it != hosts_.end();) {
        if (open.contains(it->first)) {
            ++it;
        } else {
            it->second->retire();
            it = hosts_.erase(it);
        }
    }
}

void MainFrame::syncStacking() {
    // Front to back as the model activated them, backdrops behind all: a
    // window that closes leaves the one activated before it in front, not
    // the one Qt picks.
    std::vector<std::pair<std::pair<bool, std::uint64_t>, QMdiSubWindow*>> order;
    for (const forms::Window* window : forms::app().loadedWindows()) {
        auto it = hosts_.find(window->name());
        if (it == hosts_.end() || !window->visible()) continue;
        if (QMdiSubWindow* sub = it->second->subWindow())
            order.emplace_back(std::pair{!window->backdrop, window->activation()}, sub);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QMdiSubWindow*> stacked = workspace_->subWindowList(QMdiArea::StackingOrder);
    stacked.removeIf([&order](QMdiSubWindow* sub) {
        return std::none_of(order.begin(), order.end(), [sub](const auto& o) { return o.second == sub; });
    });
    bool same = stacked.size() == static_cast<qsizetype>(order.size());
    for (qsizetype i = 0; same && i < stacked.size(); ++i)
        same = stacked[i] == order[static_cast<std::size_t>(i)].second;
    if (!same)
        for (const auto& entry : order) entry.second->raise();
}

void MainFrame::syncActiveWindow() {
    forms::Window* active = forms::app().activeWindow();
    if (!active) return;
    auto it = hosts_.find(active->name());
    if (it == hosts_.end()) return;
    QWidget& container = it->second->container();
    if (!container.isVisible()) return;
    if (QMdiSubWindow* sub = it->second->subWindow()) {
        // Showing other subwindows may have brought them forward.
        if (workspace_->activeSubWindow() != sub) workspace_->setActiveSubWindow(sub);
    } else if (topLevelActivated_ != &container) {
        // Only when the model changes it, so the user may switch away.
        topLevelActivated_ = &container;
        container.raise();
        container.activateWindow();
    }
}

void MainFrame::syncFocus() {
    forms::Control* focused = forms::app().focusedControl();
    if (!focused) return;
    auto it = hosts_.find(focused->window().name());
    if (it == hosts_.end()) return;
    QWidget* widget = it->second->view().widgetFor(*focused);
    // Moved only when the model moves it, so focus the user put elsewhere
    // stays, and a window active again takes it back into the control it
    // names. A hidden widget gets it once it shows; one in a main window
    // not yet on screen, as the main window comes on screen. Never while a
    // mouse button is down: a button that loses the focus between its
    // press and its release drops the click.
    const std::uint64_t move = forms::app().focusMoves();
    if (!widget || move == focusApplied_ || !widget->isVisibleTo(window()) || !widget->isEnabled()) return;
    if (QGuiApplication::mouseButtons() != Qt::NoButton) return;
    focusApplied_ = move;
    widget->setFocus(Qt::OtherFocusReason);
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
    // A double click answers on its second press: the focus the answer
    // moved waits for the release (see syncFocus), and nothing else would
    // bring it after.
    if (event->type() == QEvent::MouseButtonRelease && !focusQueued_) {
        focusQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            focusQueued_ = false;
            if (syncing_ || forms::app().insideEvent()) return;
            const SyncScope scope;
            syncFocus();
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainFrame::retireAll() {
    for (auto& [name, host] : hosts_) host->retire();
    hosts_.clear();
}

WindowHost* MainFrame::hostOf(const QMdiSubWindow* sub) const {
    if (!sub) return nullptr;
    for (const auto& [name, host] : hosts_)
        if (host->subWindow() == sub) return host;
    return nullptr;
}

WindowView* MainFrame::viewOf(const std::string& windowName) const {
    auto it = hosts_.find(windowName);
    return it == hosts_.end() ? nullptr : &it->second->view();
}

QWidget* MainFrame::containerOf(const std::string& windowName) const {
    auto it = hosts_.find(windowName);
    return it == hosts_.end() ? nullptr : &it->second->container();
}

void MainFrame::closeEvent(QCloseEvent* event) {
    forms::Window* frame = forms::app().loaded(name_);
    if (!frame || forms::app().quitRequested()) {
        event->accept();
        return;
    }
    // The model decides whether the program ends.
    event->ignore();
    forms::userClose(*frame);
}

}  // namespace qtui
