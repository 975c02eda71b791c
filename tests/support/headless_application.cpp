#include "support/headless_application.h"

#include "platform/basic/numbers.h"
#include "platform/forms/application.h"

namespace testing_support {

// The port is installed on the application only after the session is built, in the constructor's
// body.
FreshSession::FreshSession(session::Edition edition)
    : session_(edition), port_(std::make_shared<forms::QueueMessagePort>()) {
    forms::app().setMessagePort(port_);
}

std::vector<std::string> messageTexts(const forms::QueueMessagePort& port) {
    std::vector<std::string> texts;
    for (const forms::Message& m : port.shown()) texts.push_back(m.text);
    return texts;
}

bool isShown(const std::string& window) {
    const forms::Window* open = forms::app().loaded(window);
    // A window that is loaded but hidden counts as not shown.
    return open && open->visible();
}

// The separator in use is saved before it is changed, so the destructor restores it.
DecimalSeparatorScope::DecimalSeparatorScope(char separator) : saved_(basic::decimalSeparator()) {
    basic::setDecimalSeparator(separator);
}

DecimalSeparatorScope::~DecimalSeparatorScope() { basic::setDecimalSeparator(saved_); }

}  // namespace testing_support
