#pragma once
// The wizard with the cement windows in place, the specimen question as a
// plain window, and a message port that says Yes to everything and keeps
// what it was asked.

#include <memory>
#include <string>
#include <vector>

#include "questions/cement/cement_windows.h"
#include "questions/question_names.h"
#include "wizard/question_window.h"
#include "wizard/wizard_fixture.h"

// Answers Yes to every question and records it.
class YesPort : public forms::MessagePort {
public:
    forms::MsgResult show(const forms::Message& message) override {
        asked.push_back(message);
        return forms::MsgResult::Yes;
    }
    std::vector<forms::Message> asked;
};

class CementTest : public WizardTest {
protected:
    void SetUp() override {
        WizardTest::SetUp();
        // The wizard's own fixture stands a plain window in for frmQuery4.
        questions::registraDomande(questions::finestreCemento());
    }

    static std::string window(const std::string& code) { return "frmQuery" + code; }

    // Nuovo and the first answers up to the cement type question.
    void toCementType(bool steam = false) {
        nuovo();
        answer("frmQuery2", "1");
        if (steam) {
            answer("frmQuery3", "2");
            answer("frmQuery3_v", "2");
            answer("frmQuery3_v_x", "2");
            answer("frmQuery3_v_x_x", "2");
        } else {
            answer("frmQuery3", "1");
        }
        answer("frmQuery3_5", "1");
        ASSERT_TRUE(shown("frmQuery4"));
    }

    // One cement window alone, as a code shows it.
    static void open(const std::string& code) {
        forms::app().runEvent([&] { forms::form(window(code)).show(); });
    }

    std::shared_ptr<YesPort> sayYes() {
        auto port = std::make_shared<YesPort>();
        forms::app().setMessagePort(port);
        return port;
    }
};
