#pragma once
// A main frame on the offscreen platform with a tiny test window in it:
// every event the model sees is written to the log.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>
#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/forms/application_in_use.h"
#include "platform/qt/main_frame.h"

namespace qttest {

using Log = std::vector<std::string>;

// The one QApplication of the test program.
void ensureApplication();

class FrameWindow : public forms::Window {
public:
    explicit FrameWindow(Log& log);
};

class TestWindow : public forms::Window {
public:
    explicit TestWindow(Log& log, const std::string& name = "frmProva");
    std::function<void()> onConfirm;  // runs after the log entry of cmdConferm's Click
};

class QtFrameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TestWindow& window() { return forms::form<TestWindow>("frmProva"); }
    forms::Control& control(const std::string& name, int index = -1) { return window().control(name, index); }
    // The widget that shows a control of the test window.
    QWidget* widget(const std::string& name, int index = -1) const;
    // Runs a model change as an event, so the views follow it.
    static void inEvent(const std::function<void()>& change) { forms::app().runEvent(change); }

    std::optional<forms::ApplicationInUse> application;
    Log log;
    std::unique_ptr<qtui::MainFrame> frame;
};

// Real input through the window system layer, as a user's mouse gives it.
void click(QWidget* widget, QPoint at = QPoint());
void doubleClick(QWidget* widget, QPoint at = QPoint());

}  // namespace qttest
