#pragma once
// The program's main window: a multiple-document frame built from the
// window model marked mdiFrame. It shows every open child window as a
// subwindow (other windows as top-level windows), builds its menu bar from
// the model's menus, and re-syncs everything after each event of the model.
//
//   forms::Window& frameModel = forms::form("frmMDI");
//   qtui::MainFrame frame(frameModel);
//   frame.show();
//   return application.exec();  // ends when the model quits or closes the frame

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QMainWindow>
#include <QPointer>

#include "platform/forms/window.h"
#include "platform/qt/frame_menus.h"

class QMdiSubWindow;

namespace qtui {

class QtMessagePort;
class WindowHost;
class WindowView;
class Workspace;

class MainFrame : public QMainWindow {
public:
    // Installs itself as the model's settled observer and the Qt message
    // port, and ends the Qt event loop when the model quits.
    explicit MainFrame(forms::Window& frameModel, QWidget* parent = nullptr);
    ~MainFrame() override;

    // Brings every view in line with the models.
    void sync();

    Workspace& workspace() const { return *workspace_; }
    // The view of an open window, or nullptr.
    WindowView* viewOf(const std::string& windowName) const;
    // The subwindow or top-level window that shows it, or nullptr.
    QWidget* containerOf(const std::string& windowName) const;
    // A menu command found by its caption without "&", or nullptr.
    QAction* menuAction(const std::string& caption) const { return menus_.action(caption); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void syncFrame(const forms::Window& frame);
    void syncWindows();
    void syncStacking();
    void syncActiveWindow();
    void syncFocus();
    void retireAll();
    WindowHost* hostOf(const QMdiSubWindow* sub) const;

    std::string name_;
    Workspace* workspace_;
    FrameMenus menus_;
    std::map<std::string, WindowHost*> hosts_;
    std::shared_ptr<QtMessagePort> port_;
    std::function<void()> previousSettled_;
    std::function<void()> previousQuit_;
    std::optional<std::array<int, 4>> placed_;
    QPointer<QWidget> topLevelActivated_;
    std::uint64_t focusApplied_ = 0;  // the model's focus move last applied
    bool syncing_ = false;
    bool focusQueued_ = false;
};

}  // namespace qtui
