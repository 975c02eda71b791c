#pragma once
// The menu bar of the main window, built from the frame model's menus. A
// command runs through the model's user action; captions, visibility and
// enabled follow the model.

#include <string>
#include <vector>

#include <QMenuBar>
#include <QPointer>

#include "platform/forms/window.h"

namespace qtui {

class FrameMenus {
public:
    FrameMenus(QMenuBar& bar, std::string frameName);
    void sync(const std::vector<forms::Menu>& menus);
    // The action of a menu item found by its caption without "&", or nullptr.
    QAction* action(const std::string& caption) const;

private:
    using Path = std::vector<std::size_t>;
    void rebuild(const std::vector<forms::Menu>& menus);
    void addItems(QMenu& menu, const std::vector<forms::Menu>& items, Path path);
    QAction* bind(QAction* action, const Path& path);
    static forms::Menu* resolve(std::vector<forms::Menu>& menus, const Path& path);

    QMenuBar& bar_;
    std::string frameName_;
    std::string shape_;  // the names and nesting the bar was built from
    bool built_ = false;
    std::vector<QPointer<QObject>> owned_;    // top-level menus and actions
    std::vector<QPointer<QAction>> actions_;  // every menu, depth first
};

}  // namespace qtui
