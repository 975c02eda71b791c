/*
 * Builds the window the model tests use and the shared event log they read. A TestWindow adds its
 * controls, with three option buttons sharing optScelta at indices 0 to 2, then gives every
 * control handlers that append "<event> <qualified name>" to eventLog; load, activate, unload and
 * destruction log too. FormsTest sets up a fresh application, log and message port for each test.
 */
#include "test_window.h"

#include <algorithm>

namespace forms_test {

std::vector<std::string> eventLog;

// Counts exact matches, so a test can check that an event happened exactly once.
int logged(const std::string& entry) { return static_cast<int>(std::count(eventLog.begin(), eventLog.end(), entry)); }

TestWindow::TestWindow(const std::string& name)
    : Window(name), lblDomanda(add(forms::ControlKind::Label, "lblDomanda")),
      txtRisposta(add(forms::ControlKind::TextBox, "txtRisposta")),
      optScelta{&add(forms::ControlKind::OptionButton, "optScelta", 0),
                &add(forms::ControlKind::OptionButton, "optScelta", 1),
                &add(forms::ControlKind::OptionButton, "optScelta", 2)},
      chkConferma(add(forms::ControlKind::CheckBox, "chkConferma")),
      cmdOK(add(forms::ControlKind::CommandButton, "cmdOK")), cboLista(add(forms::ControlKind::ComboBox, "cboLista")) {
    cboLista.items = {"uno", "due", "tre"};
    // Runs after every add in the initialiser list, so all controls, the option buttons included,
    // get logging handlers.
    for (const auto& c : controls()) {
        forms::Control* control = c.get();
        // Captures the raw control pointer; the handler is stored on that same control, so it is
        // used only while the control exists.
        control->onClick = [control] { eventLog.push_back("Click " + control->qualifiedName()); };
        control->onDblClick = [control] { eventLog.push_back("DblClick " + control->qualifiedName()); };
        control->onChange = [control] { eventLog.push_back("Change " + control->qualifiedName()); };
    }
}

TestWindow::~TestWindow() { eventLog.push_back("Destroy " + name()); }
void TestWindow::onLoad() { eventLog.push_back("Load " + name()); }
void TestWindow::onActivate() { eventLog.push_back("Activate " + name()); }
void TestWindow::onUnload() { eventLog.push_back("Unload " + name()); }

void registerTestWindows() {
    for (const char* name : {"frmProva", "frmAltro"})
        forms::app().registerForm(name, [name] { return std::make_unique<TestWindow>(name); });
}

TestWindow& frmProva() { return forms::form<TestWindow>("frmProva"); }
TestWindow& frmAltro() { return forms::form<TestWindow>("frmAltro"); }

void FormsTest::SetUp() {
    // The registrations and the port go to the application just made, so it must exist first.
    application_.emplace();
    eventLog.clear();
    registerTestWindows();
    port_ = std::make_shared<forms::QueueMessagePort>();
    forms::app().setMessagePort(port_);
}

void FormsTest::TearDown() {
    // Dropping the application can destroy windows, which log Unload or Destroy, so the log is
    // cleared after the reset.
    application_.reset();
    eventLog.clear();
}

}  // namespace forms_test
