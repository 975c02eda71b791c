#pragma once
// The workability, aggregate and water-reducer questions on a small
// reference database of their own: a headless application with every
// question window registered, the summary panel, a design reset to its
// new-design values and helpers that act as the user does.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "platform/forms/user_actions.h"
#include "session/design_state.h"
#include "support/headless_application.h"
#include "support/scratch_folder.h"

class WorkabilityTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new design, the windows and the panel closed, no message (also
    // between the cases of one table).
    void fresh();

    static session::DesignState& state() { return session::designState(); }

    // Shows a question window as the code before it would.
    static void open(const std::string& form);
    static bool shown(const std::string& form);
    static forms::Control& control(const std::string& form, const std::string& name);
    static void answer(const std::string& form, const std::string& text);   // typed, then Enter
    static void confirm(const std::string& form, const std::string& text);  // typed, then Conferma
    static void dblClick(const std::string& form, const std::string& option);
    static void back(const std::string& form);
    static const std::string& boxText(const std::string& form);
    static std::vector<std::string> openQuestions();

    // A panel line: its caption when shown, "" when hidden.
    static std::string panel(const std::string& label);

    std::vector<std::string> messages() const;

    // Consistency, transport time and temperature answered in turn.
    void transport(const std::string& classe, const std::string& tempo, const std::string& temperatura);

private:
    testing_support::DecimalSeparatorScope separator_{','};
    testing_support::ScratchFolder folder_;
    std::optional<testing_support::FreshSession> session_;
    std::shared_ptr<forms::QueueMessagePort> port_;
};

// Fixture rows the tests reckon with.
// perditaLavor: "31-45" loses 2 2 3 3 4 5 cm, "106-120" 3 4 5 6 8 10; no
// row for "76-105".
// acquaSlumpDmax, Dmax 32: slump1..5 = 170 180 200 210 220, AriaIngl 4.5,
// Ariaint 1.5; rows for 8, 25, 32 and 40 only.
// tpCemento: the "32.5 R" 28-day curve gives the ratio 0.45 for rckFinale 55.
