#pragma once
// The message port on screen: every message of the model as a real modal
// message box.

#include <functional>

#include <QPointer>
#include <QWidget>

#include "platform/forms/messages.h"

namespace qtui {

class QtMessagePort : public forms::MessagePort {
public:
    // refresh runs before each box, so the windows behind it show what the
    // running handler has done so far.
    explicit QtMessagePort(QWidget* parent = nullptr, std::function<void()> refresh = {});
    // An empty title shows the application's name; the model's carriage
    // returns become line breaks.
    forms::MsgResult show(const forms::Message& message) override;

private:
    QPointer<QWidget> parent_;
    std::function<void()> refresh_;
};

}  // namespace qtui
