#pragma once
// A small reference database written for the rules (it does not depend on
// the supplied data), a fresh design state in its new-design values, the
// summary panel and stand-ins for the question windows that the answers
// calling the rules open.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/forms/messages.h"
#include "rules/reference_lookup.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "support/headless_application.h"
#include "support/scratch_folder.h"

class RulesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Back to a new design, the panel fresh and no message (also between
    // the cases of one table).
    // A new session over the same database: references into the state of
    // the one before are gone.
    void fresh();

    static session::DesignState& state() { return session::designState(); }
    // The fixture's reference tables.
    static rules::TabelleRiferimento tables() { return rules::TabelleRiferimento(session::cnn1()); }
    // A statement on the fixture database (fixture rows of one test).
    void sql(const std::string& statement);
    static const std::string& caption(const std::string& label);
    static bool shown(const std::string& window);

    std::vector<std::string> messages() const;

private:
    testing_support::DecimalSeparatorScope separator_{'.'};
    testing_support::ScratchFolder folder_;
    std::optional<testing_support::FreshSession> session_;
    std::shared_ptr<forms::QueueMessagePort> port_;
};
