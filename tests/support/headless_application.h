#pragma once
// The program without a display, as a fixture starts it.

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/messages.h"
#include "session/session.h"

namespace testing_support {

// A fresh session in use while the object lives: no window loaded or
// registered, every part at its start values, and a message port that
// records what is shown and answers from a queue.
class FreshSession {
public:
    explicit FreshSession(session::Edition edition = session::Edition::Current);
    const std::shared_ptr<forms::QueueMessagePort>& port() const { return port_; }

private:
    session::Session session_;
    std::shared_ptr<forms::QueueMessagePort> port_;
};

// The texts of the messages shown through the port, in order.
std::vector<std::string> messageTexts(const forms::QueueMessagePort& port);

// Whether the window is loaded and visible.
bool isShown(const std::string& window);

// Sets the decimal separator for the life of the object, then puts back the
// one it found.
class DecimalSeparatorScope {
public:
    explicit DecimalSeparatorScope(char separator);
    ~DecimalSeparatorScope();
    DecimalSeparatorScope(const DecimalSeparatorScope&) = delete;
    DecimalSeparatorScope& operator=(const DecimalSeparatorScope&) = delete;

private:
    char saved_;
};

}  // namespace testing_support
