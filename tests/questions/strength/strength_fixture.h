#pragma once
// The wizard with the strength windows in place over a small reference
// database of its own: linear strength curves, one steam cycle and three
// temperature bands. The windows after these questions are plain stand-ins.

#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "wizard/wizard_fixture.h"

class StrengthTest : public WizardTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A design of reinforced cubes with CEM I 42.5 R and no addition,
    // natural curing, nothing answered yet.
    static void baseDesign();
    // Opens a window as the code before it would, inside an event.
    static forms::Window& open(const std::string& window);
    // Sets the answer and runs the dispatcher on the code, as the window
    // would after its check.
    static void give(const std::string& code, const std::string& response);

    std::vector<std::string> messages() const;
    void clearMessages() { port_->clear(); }

private:
    testing_support::ScratchFolder folder_;
};
