#pragma once
// The generic view of any window model: one Qt widget per control at its
// twip geometry, kept in line with the model by sync().

#include <string>
#include <vector>

#include <QWidget>

#include "platform/forms/window.h"

namespace qtui {

class ControlBinding;

class WindowView : public QWidget {
public:
    explicit WindowView(const forms::Window& model, QWidget* parent = nullptr);

    const std::string& windowName() const { return name_; }
    void sync(const forms::Window& model);
    // The model is gone: nothing is forwarded any more.
    void detach();

    // The widget of a control, or nullptr.
    QWidget* widgetFor(const std::string& name, int index = -1) const;
    QWidget* widgetFor(const forms::Control& control) const;

private:
    void syncControls(const forms::Window& model);
    void restack();

    std::string name_;
    std::vector<ControlBinding*> bindings_;  // in the model's order
};

}  // namespace qtui
