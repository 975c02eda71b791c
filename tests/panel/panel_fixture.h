#pragma once
// A fresh application with the panel registered, a fresh design state and
// the decimal point pinned.

#include <gtest/gtest.h>

#include <optional>

#include <string>

#include "panel/summary_panel.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "session/design_state.h"
#include "support/headless_application.h"
#include "support/painted_panel.h"

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        separator_ = basic::decimalSeparator();
        fresh();
    }
    // Also between the cases of one table.
    void fresh() {
        session_.emplace();
        panel::registerSummaryPanel();
        basic::setDecimalSeparator('.');
    }
    void TearDown() override {
        session_.reset();
        basic::setDecimalSeparator(separator_);
    }

    static forms::Control& label(const std::string& name) { return testing_support::pannelloDipinto().control(name); }
    static const std::string& caption(const std::string& name) { return label(name).caption; }

private:
    std::optional<testing_support::FreshSession> session_;
    char separator_ = '.';
};
