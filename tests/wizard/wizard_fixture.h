/*
 * SetUp gives each test a new FreshSession and keeps its message port, through which tests queue
 * replies and read the messages shown. TearDown drops the session. The helpers look up a window by
 * name and throw when it is not loaded, then forward to the forms user actions. Every question
 * window's box is txtResponse and its confirm button is cmdConferm.
 */
#pragma once
// A headless application with the question windows and the summary panel
// registered, a fresh design state and an empty form stack; helpers that act
// as the user does.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "panel/summary_panel.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "platform/forms/user_actions.h"
#include "questions/question_families.h"
#include "session/design_state.h"
#include "support/headless_application.h"
#include "support/painted_panel.h"
#include "wizard/dispatch_table.h"
#include "wizard/dispatcher.h"

class WizardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The session is made first, because port_ is taken from it.
        session_.emplace();
        port_ = session_->port();
        panel::registerSummaryPanel();
        questions::registraFamiglie();
        // The questions after the first road, as plain windows.
        for (const char* name : {"frmQuery4", "frmQuery5"}) registerPlain(name);
    }
    void TearDown() override { session_.reset(); }

    static void registerPlain(const std::string& name) {
        forms::app().registerForm(name, [name] { return std::make_unique<forms::Window>(name); });
    }

    static session::DesignState& state() { return session::designState(); }

    // Nuovo, as far as the dispatcher sees it.
    static void nuovo() { dispatch("0"); }
    // TabForm is set before formShell within the same event, because formShell chooses the window
    // to open by that code.
    static void dispatch(const std::string& code) {
        forms::app().runEvent([&] {
            state().TabForm = code;
            wizard::formShell();
        });
    }

    static forms::Window* loaded(const std::string& name) { return forms::app().loaded(name); }
    static bool shown(const std::string& name) { return testing_support::isShown(name); }
    // An index of -1 asks for a control that is not part of an array.
    static forms::Control& control(const std::string& form, const std::string& name, int index = -1) {
        forms::Window* w = loaded(form);
        if (!w) throw std::runtime_error(form + " is not open");
        return w->control(name, index);
    }
    static void type(const std::string& form, const std::string& text) {
        forms::userType(control(form, "txtResponse"), text);
    }
    // Typed into the answer box, then Enter.
    static void answer(const std::string& form, const std::string& text) {
        type(form, text);
        forms::userKey(control(form, "txtResponse"), forms::keyEnter);
    }
    // Unlike answer, this helper sends no Enter; the typed text is what the click on Conferma
    // reads.
    static void confirm(const std::string& form, const std::string& text) {
        type(form, text);
        forms::userClick(control(form, "cmdConferm"));
    }
    static void click(const std::string& form, const std::string& name, int index = -1) {
        forms::userClick(control(form, name, index));
    }
    static void dblClick(const std::string& form, const std::string& name) { forms::userDblClick(control(form, name)); }
    static void back(const std::string& form) { click(form, "cmdBack"); }

    static const std::string& panel(const std::string& label) {
        return testing_support::pannelloDipinto().control(label).caption;
    }

    // The question windows now open.
    static std::vector<std::string> openQuestions() {
        std::vector<std::string> names;
        for (forms::Window* w : forms::app().loadedWindows())
            if (w->name().starts_with("frmQuery")) names.push_back(w->name());
        return names;
    }

    // Held in an optional so that TearDown can end the session before the fixture itself is
    // destroyed.
    std::optional<testing_support::FreshSession> session_;
    std::shared_ptr<forms::QueueMessagePort> port_;

private:
    // The comma separator lasts for the whole test, so answers such as "36,5" and "7,5" are read
    // as decimals.
    testing_support::DecimalSeparatorScope separator_{','};
};
