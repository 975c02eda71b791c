#include "platform/qt/window_view.h"

#include <QRadioButton>

#include "platform/qt/appearance.h"
#include "platform/qt/control_binding.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/conversions.h"

namespace qtui {

WindowView::WindowView(const forms::Window& model, QWidget* parent) : QWidget(parent), name_(model.name()) {
    setObjectName(toQt(name_));
}

void WindowView::sync(const forms::Window& model) {
    applyColors(*this, forms::nero, model.backColor, true);
    if (isEnabled() != model.enabled) setEnabled(model.enabled);
    // The model keeps its options exclusive, and may have none selected,
    // which Qt's exclusive buttons would not allow.
    const auto radios = findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    for (auto* radio : radios) radio->setAutoExclusive(false);
    syncControls(model);
    for (auto* radio : radios) radio->setAutoExclusive(true);
}

void WindowView::syncControls(const forms::Window& model) {
    const auto& controls = model.controls();
    // Bindings stay while they show the same controls; from the first
    // difference on (a window reloaded, a control array grown) they are made anew.
    std::size_t same = 0;
    while (same < bindings_.size() && same < controls.size() && bindings_[same]->binds(*controls[same])) ++same;
    const bool changed = same != bindings_.size() || same != controls.size();
    for (std::size_t i = same; i < bindings_.size(); ++i) {
        // The widget may be the one whose signal is running right now.
        bindings_[i]->detach();
        bindings_[i]->widget().hide();
        bindings_[i]->widget().deleteLater();
    }
    bindings_.resize(same);
    for (std::size_t i = same; i < controls.size(); ++i) {
        QWidget* widget = createControlWidget(*controls[i], this);
        bindings_.push_back(new ControlBinding(*controls[i], *widget));
    }
    for (std::size_t i = 0; i < controls.size(); ++i) bindings_[i]->sync(*controls[i]);
    if (changed) restack();
}

void WindowView::restack() {
    for (Layer layer : {Layer::Frame, Layer::Graphic, Layer::Windowed})
        for (auto* binding : bindings_)
            if (layerOf(binding->kind()) == layer) binding->widget().raise();
}

void WindowView::detach() {
    for (auto* binding : bindings_) binding->detach();
}

QWidget* WindowView::widgetFor(const std::string& name, int index) const {
    for (auto* binding : bindings_)
        if (binding->name() == name && binding->index() == index) return &binding->widget();
    return nullptr;
}

QWidget* WindowView::widgetFor(const forms::Control& control) const {
    for (auto* binding : bindings_)
        if (binding->binds(control)) return &binding->widget();
    return nullptr;
}

}  // namespace qtui
