#include "platform/qt/window_host.h"

#include <QCloseEvent>
#include <QPointer>

#include "platform/forms/application.h"
#include "platform/forms/user_actions.h"
#include "platform/qt/artwork.h"
#include "platform/qt/conversions.h"
#include "platform/qt/sync_scope.h"

namespace qtui {

WindowHost::WindowHost(const forms::Window& model, QMdiArea& workspace, QWidget& frame)
    : QObject(&frame), name_(model.name()), identity_(&model), mdiChild_(model.mdiChild), workspace_(workspace) {
    if (mdiChild_) {
        view_ = new WindowView(model);
        sub_ = workspace.addSubWindow(view_);
        sub_->setAttribute(Qt::WA_DeleteOnClose, false);
        sub_->hide();
        container_ = sub_.data();
    } else {
        view_ = new WindowView(model, &frame);
        view_->setWindowFlags(Qt::Window);
        container_ = view_.data();
    }
    container().setWindowIcon(programIcon());
    container().installEventFilter(this);
}

WindowHost::~WindowHost() {
    if (view_) view_->detach();
    // The container's destruction sends events of its own: none is for us.
    if (container_) container_->removeEventFilter(this);
    delete container_.data();
}

bool WindowHost::hosts(const forms::Window& model) const {
    return &model == identity_ && model.name() == name_ && model.mdiChild == mdiChild_;
}

void WindowHost::sync(const forms::Window& model) {
    QWidget& shown = container();
    const QString title = toQt(model.caption);
    if (shown.windowTitle() != title) shown.setWindowTitle(title);
    const Placement placement{model.left, model.top, model.width, model.height, model.borderless, model.maximized};
    if (placement != placed_) {
        place(placement);
        placed_ = placement;
        stateToApply_ = true;
    }
    view_->sync(model);
    if (shown.isHidden() == model.visible()) shown.setVisible(model.visible());
    // Once visible, so that a subwindow fills the workspace as it is then.
    if (stateToApply_ && model.visible()) {
        stateToApply_ = false;
        if (model.maximized) shown.showMaximized();
    }
}

void WindowHost::place(const Placement& p) {
    QWidget& shown = container();
    if (shown.windowFlags().testFlag(Qt::FramelessWindowHint) != p.borderless) {
        // Changing the flags hides the window; sync shows it again.
        shown.setWindowFlag(Qt::FramelessWindowHint, p.borderless);
    }
    const QRect geometry = pixelRect(p.left, p.top, p.width, p.height);
    if (shown.isMaximized()) shown.showNormal();
    if (sub_) {
        sub_->setGeometry(geometry);
    } else {
        view_->move(geometry.topLeft());
        view_->resize(geometry.size());
    }
}

void WindowHost::retire() {
    retired_ = true;
    if (view_) view_->detach();
    // The container may hold the widget whose signal is running now.
    if (sub_) workspace_.removeSubWindow(sub_);
    container().removeEventFilter(this);
    container().hide();
    container().deleteLater();
    deleteLater();
}

bool WindowHost::activatedByUser() {
    if (retired_ || SyncScope::active()) return true;
    forms::Window* window = forms::app().loaded(name_);
    if (!window || !window->visible()) return true;
    // The activation can retire this host (its window closed meanwhile).
    const std::string name = name_;
    if (forms::app().activeWindow() != window) forms::app().runEvent([window] { forms::app().activate(*window); });
    return forms::app().loaded(name) != window || forms::app().activeWindow() == window;
}

bool WindowHost::eventFilter(QObject* watched, QEvent* event) {
    if (retired_ || watched != container_ || SyncScope::active() || forms::app().quitRequested()) return false;
    if (event->type() == QEvent::WindowActivate && !mdiChild_) {
        // A container gone with its window takes the rest of the event.
        const QPointer<QObject> alive(watched);
        activatedByUser();
        return !alive;
    }
    if (event->type() == QEvent::Close) {
        // The model decides; when it closes the window, sync removes it.
        event->ignore();
        if (forms::Window* window = forms::app().loaded(name_)) forms::userClose(*window);
        return true;
    }
    return false;
}

}  // namespace qtui
