#pragma once
// A message port that lets a test act while a given box is on screen, as
// another program on the same database may act while the user reads it,
// before the recording port behind it answers the box.

#include <functional>
#include <string>
#include <utility>

#include "platform/forms/messages.h"

namespace testing_support {

class ActingPort : public forms::MessagePort {
public:
    // `act` runs once, when a box with exactly `text` shows.
    // `answers` must outlive the port.
    ActingPort(forms::QueueMessagePort& answers, std::string text, std::function<void()> act)
        : answers_(answers), text_(std::move(text)), act_(std::move(act)) {}

    forms::MsgResult show(const forms::Message& message) override {
        if (message.text == text_ && act_) std::exchange(act_, {})();
        return answers_.show(message);
    }

private:
    forms::QueueMessagePort& answers_;
    std::string text_;
    std::function<void()> act_;
};

}  // namespace testing_support
