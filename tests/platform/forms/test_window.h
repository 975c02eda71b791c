#pragma once
// A small window for the window-model tests: every event it sees is written
// to a shared log as "<event> <window or control>".

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/application_in_use.h"

namespace forms_test {

extern std::vector<std::string> eventLog;
int logged(const std::string& entry);

class TestWindow : public forms::Window {
public:
    explicit TestWindow(const std::string& name);
    ~TestWindow() override;

    void onLoad() override;
    void onActivate() override;
    void onUnload() override;

    forms::Control& lblDomanda;
    forms::Control& txtRisposta;
    forms::Control* optScelta[3];
    forms::Control& chkConferma;
    forms::Control& cmdOK;
    forms::Control& cboLista;
};

// Registers frmProva and frmAltro, both TestWindows.
void registerTestWindows();
TestWindow& frmProva();
TestWindow& frmAltro();

// Clears the application and the log before and after each test.
class FormsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    forms::QueueMessagePort& port() { return *port_; }

private:
    std::optional<forms::ApplicationInUse> application_;
    std::shared_ptr<forms::QueueMessagePort> port_;
};

}  // namespace forms_test
