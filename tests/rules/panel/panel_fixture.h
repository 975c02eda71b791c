#pragma once
// A fresh application with the panel registered, a fresh design state and
// the decimal point pinned.

#include <gtest/gtest.h>

#include <string>

#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "rules/summary_panel.h"
#include "shell/design_state.h"

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        separator_ = basic::decimalSeparator();
        fresh();
    }
    // Also between the cases of one table.
    static void fresh() {
        forms::app().reset();
        rules::registerSummaryPanel();
        shell::designState() = shell::DesignState{};
        basic::setDecimalSeparator('.');
    }
    void TearDown() override {
        forms::app().reset();
        shell::designState() = shell::DesignState{};
        basic::setDecimalSeparator(separator_);
    }

    static forms::Control& label(const std::string& name) { return rules::sfondo().control(name); }
    static const std::string& caption(const std::string& name) { return label(name).caption; }

private:
    char separator_ = '.';
};
