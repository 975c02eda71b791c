/*
 * Builds a menu bar from the model's menu tree and keeps it in step with the model. The bar is
 * rebuilt only when the tree's names or nesting change. Every other sync updates captions,
 * visibility and enabled state in place, walking the stored actions in the same depth-first order
 * in which they were created. A chosen leaf finds its model menu again by index path and frame
 * name, then runs it through the model's user action.
 */
#include "platform/qt/frame_menus.h"

#include <QAction>
#include <QMenu>

#include "platform/forms/application.h"
#include "platform/forms/user_actions.h"
#include "platform/qt/conversions.h"

namespace qtui {

namespace {

bool isSeparator(const forms::Menu& menu) { return menu.caption == "-"; }

// Encodes names, separators and nesting, but not captions or flags, so caption or flag changes
// never cause a rebuild. For example, a File menu holding Open and a separator named Sep gives
// "File{Open{}Sep-{}}".
std::string shapeOf(const std::vector<forms::Menu>& menus) {
    std::string shape;
    for (const auto& m : menus) shape += m.name + (isSeparator(m) ? "-" : "") + "{" + shapeOf(m.items) + "}";
    return shape;
}

}  // namespace

FrameMenus::FrameMenus(QMenuBar& bar, std::string frameName) : bar_(bar), frameName_(std::move(frameName)) {}

void FrameMenus::sync(const std::vector<forms::Menu>& menus) {
    const std::string shape = shapeOf(menus);
    if (!built_ || shape != shape_) {
        rebuild(menus);
        shape_ = shape;
        built_ = true;
    }
    // Each model item, bar entries included, owns exactly one slot in actions_, in depth-first
    // order. This holds only because the shape matched the last rebuild.
    std::size_t next = 0;
    auto update = [&](auto& self, const std::vector<forms::Menu>& items) -> void {
        for (const auto& m : items) {
            QAction* action = actions_[next++];
            // The QPointer is null if Qt has already deleted the action.
            if (action) {
                // Separators have no text to keep in step.
                if (!isSeparator(m) && action->text() != toQt(m.caption)) action->setText(toQt(m.caption));
                if (action->isVisible() != m.visible) action->setVisible(m.visible);
                if (action->isEnabled() != m.enabled) action->setEnabled(m.enabled);
            }
            self(self, m.items);
        }
    };
    update(update, menus);
}

void FrameMenus::rebuild(const std::vector<forms::Menu>& menus) {
    // Deferred: the rebuild may run inside the action that is firing.
    for (const auto& object : owned_) {
        if (!object) continue;
        if (auto* menu = qobject_cast<QMenu*>(object.data())) bar_.removeAction(menu->menuAction());
        else if (auto* action = qobject_cast<QAction*>(object.data())) bar_.removeAction(action);
        object->deleteLater();
    }
    owned_.clear();
    actions_.clear();
    for (std::size_t i = 0; i < menus.size(); ++i) {
        const Path path{i};
        // A top-level item without sub-items becomes a plain command on the bar itself.
        if (menus[i].items.empty()) {
            auto* action = new QAction(&bar_);
            bar_.addAction(action);
            owned_.emplace_back(action);
            bind(action, path);
        } else {
            auto* menu = new QMenu(&bar_);
            bar_.addMenu(menu);
            owned_.emplace_back(menu);
            actions_.emplace_back(menu->menuAction());
            addItems(*menu, menus[i].items, path);
        }
    }
}

void FrameMenus::addItems(QMenu& menu, const std::vector<forms::Menu>& items, Path path) {
    // Adds one index per level. For example, the third item of the second bar menu has the path
    // {1, 2}.
    path.push_back(0);
    for (std::size_t j = 0; j < items.size(); ++j) {
        path.back() = j;
        const forms::Menu& item = items[j];
        if (isSeparator(item)) {
            actions_.emplace_back(menu.addSeparator());
        } else if (item.items.empty()) {
            bind(menu.addAction(QString()), path);
        } else {
            QMenu* sub = menu.addMenu(QString());
            actions_.emplace_back(sub->menuAction());
            addItems(*sub, item.items, path);
        }
    }
}

QAction* FrameMenus::bind(QAction* action, const Path& path) {
    actions_.emplace_back(action);
    // The menu is looked up when chosen, so the model may change its menus.
    QObject::connect(action, &QAction::triggered, action, [frame = frameName_, path] {
        forms::Window* window = forms::app().loaded(frame);
        if (!window) return;
        if (forms::Menu* menu = resolve(window->menus, path)) forms::userMenu(*menu);
    });
    return action;
}

// Returns nullptr if any index is past the end of its level, or if the path is empty.
forms::Menu* FrameMenus::resolve(std::vector<forms::Menu>& menus, const Path& path) {
    std::vector<forms::Menu>* level = &menus;
    forms::Menu* menu = nullptr;
    for (std::size_t i : path) {
        if (i >= level->size()) return nullptr;
        menu = &(*level)[i];
        level = &menu->items;
    }
    return menu;
}

// Every "&" is removed before comparing, and the first match in depth-first order wins.
QAction* FrameMenus::action(const std::string& caption) const {
    for (const auto& action : actions_)
        if (action && !action->isSeparator() && fromQt(action->text().remove(QLatin1Char('&'))) == caption)
            return action;
    return nullptr;
}

}  // namespace qtui
