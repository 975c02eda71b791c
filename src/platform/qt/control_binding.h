#pragma once
// Binds one control of a window model to its Qt widget: the widget takes
// the control's properties, and what the user does to the widget reaches
// the control through the user actions of the model.

#include <string>

#include <QObject>
#include <QWidget>

#include "platform/forms/control.h"

class QKeyEvent;
class QMouseEvent;

namespace qtui {

class ControlBinding : public QObject {
public:
    // Becomes a child of the widget, so it goes when the widget goes.
    ControlBinding(const forms::Control& control, QWidget& widget);

    QWidget& widget() const { return widget_; }
    forms::ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    // Whether this binding shows that very control (and in the right widget).
    bool binds(const forms::Control& control) const;
    void sync(const forms::Control& control);
    // The control is gone: the widget forwards nothing more.
    void detach() { detached_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filter(QObject& watched, QEvent& event);
    // Found by name on every event, so a closed window is never touched.
    forms::Control* control() const;
    void connectSignals();
    void watch(QObject& object);
    bool mouse(QObject& watched, QMouseEvent& event);
    bool enterKey();
    // Ctrl+F4: the window closes as its close box closes it, when it has one.
    bool closeKey();
    // Esc: the window's cancel button, else as Ctrl+F4.
    bool escapeKey();
    // The keys of a list or a grid that pick a row.
    bool rowKeys(QKeyEvent& key);
    int keyboardRow() const;  // the row with the keyboard's focus; -1 when none

    std::string window_;
    std::string name_;
    int index_;
    forms::ControlKind kind_;
    bool multiLine_;
    const forms::Control* identity_;  // compared only, never dereferenced
    QWidget& widget_;
    bool detached_ = false;
    bool afterDblClick_ = false;  // the release that ends a double click
};

}  // namespace qtui
