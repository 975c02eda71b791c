#pragma once
// Where one window model is shown: a subwindow of the workspace for a child
// window, a top-level window otherwise. Follows the model's caption,
// placement, border and visibility, and hands the user's closing and
// activating of the window back to the model.

#include <optional>
#include <string>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>

#include "platform/forms/window.h"
#include "platform/qt/window_view.h"

namespace qtui {

class WindowHost : public QObject {
public:
    // frame: the main window, parent of the host and of top-level windows.
    WindowHost(const forms::Window& model, QMdiArea& workspace, QWidget& frame);
    ~WindowHost() override;

    // Whether this host shows that very window instance, in the right place.
    bool hosts(const forms::Window& model) const;
    void sync(const forms::Window& model);
    // The window was closed: hidden now, destroyed once the running Qt
    // event is over.
    void retire();
    // The user brought the window to the front. False when the model keeps
    // another window active (the one in front of a backdrop): the screen
    // has to follow the model again.
    bool activatedByUser();

    WindowView& view() const { return *view_; }
    QWidget& container() const { return *container_; }  // the subwindow or the top-level view
    QMdiSubWindow* subWindow() const { return sub_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placement {
        int left, top, width, height;
        bool borderless;
        bool maximized;
        friend bool operator==(const Placement&, const Placement&) = default;
    };
    void place(const Placement& placement);

    std::string name_;
    const forms::Window* identity_;  // compared only, never dereferenced
    bool mdiChild_;
    QMdiArea& workspace_;
    QPointer<WindowView> view_;
    QPointer<QMdiSubWindow> sub_;
    // The same widget as a plain QWidget: it stays one to the end of its
    // destruction, where the subwindow is no longer a QMdiSubWindow.
    QPointer<QWidget> container_;
    // Applied again only when the model changes it, so the user may move
    // the window meanwhile.
    std::optional<Placement> placed_;
    bool stateToApply_ = false;  // maximised: shown so once the window shows
    bool retired_ = false;
};

}  // namespace qtui
