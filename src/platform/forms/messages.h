#pragma once
// The one port through which every message box goes. Line breaks in the
// text are a lone carriage return; a port converts them only when it shows
// the text.

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace forms {

enum class MsgButtons { OK, YesNo };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { OK, Yes, No };

struct Message {
    std::string text;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    std::string title;
};

class MessagePort {
public:
    virtual ~MessagePort() = default;
    virtual MsgResult show(const Message& message) = 0;
};

// A Yes/No question reached a headless port with no answer queued.
class UnansweredQuestion : public std::runtime_error {
public:
    explicit UnansweredQuestion(const std::string& text) : std::runtime_error("domanda senza risposta: " + text) {}
};

// Headless port: records every message and answers from a queue. OK boxes
// need no queued answer; a Yes/No box without one is an error.
class QueueMessagePort : public MessagePort {
public:
    MsgResult show(const Message& message) override;
    void queue(MsgResult answer) { answers_.push_back(answer); }
    const std::vector<Message>& shown() const { return shown_; }
    void clear() {
        shown_.clear();
        answers_.clear();
    }
    std::size_t pendingAnswers() const { return answers_.size(); }

private:
    std::deque<MsgResult> answers_;
    std::vector<Message> shown_;
};

// Shows a message box through the application's port.
MsgResult msgBox(const std::string& text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                 const std::string& title = "");

}  // namespace forms
