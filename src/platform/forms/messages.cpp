/*
 * Runs the headless message port and msgBox, which sends every box through the application's
 * current port.
 */
#include "platform/forms/messages.h"

#include "platform/forms/application.h"

namespace forms {

MsgResult QueueMessagePort::show(const Message& message) {
    // The message is recorded before answering, so a box that throws still shows in shown().
    shown_.push_back(message);
    // A queued answer is used up by any box, OK boxes included.
    if (!answers_.empty()) {
        MsgResult answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    if (message.buttons == MsgButtons::YesNo) throw UnansweredQuestion(message.text);
    return MsgResult::OK;
}

MsgResult msgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
    return Application::instance().messages().show(Message{text, buttons, icon, title});
}

}  // namespace forms
