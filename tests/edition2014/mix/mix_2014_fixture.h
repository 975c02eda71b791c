#pragma once
// The earlier edition's mix on a headless application: a database built
// from the schema with a few reference rows of its own, the design
// connection open, the summary panel and stand-ins for the question
// windows, and "." as decimal separator unless a test pins another.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/messages.h"
#include "rules/reference_lookup.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "support/fixture_rows.h"
#include "support/headless_application.h"
#include "support/scratch_folder.h"

class Mix2014Test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static session::DesignState& state() { return session::designState(); }
    // The fixture's reference tables.
    static rules::TabelleRiferimento tables() { return rules::TabelleRiferimento(session::cnn1()); }
    static void sql(const std::string& statement);
    // First column of the first row, as text ("" without rows).
    static std::string value(const std::string& query);
    static bool shown(const std::string& window);
    static const std::string& caption(const std::string& label);
    // Messages shown so far, then forgotten.
    std::vector<std::string> messages();

private:
    testing_support::DecimalSeparatorScope separator_{'.'};
    testing_support::ScratchFolder folder_;
    std::optional<testing_support::FreshSession> session_;
    std::shared_ptr<forms::QueueMessagePort> port_;
};

// The linear fixture curves: strength = offset − slope × ratio at the
// ratios 0.20 to 0.80, so the largest ratio reaching t on a 28-day curve is
// (offset − t) / 100.
using testing_support::kOffset425N;
using testing_support::kOffset425R;
