#pragma once
// The wizard of the earlier edition (current windows and codes with the
// earlier edition's overlaid) over a small reference database of its own:
// the 28-day curve of 42.5 R gives 100 − 100 × a/c, water rows exist for
// the sizes 25 and 40 only. Stand-ins replace the windows after the ones
// under test.

#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "wizard/wizard_fixture.h"

class Flow2014Test : public WizardTest {
protected:
    void SetUp() override;

    // Opens a window as the code before it does, inside an event.
    static forms::Window& open(const std::string& window);
    // Sets the answer and runs the dispatcher on the code.
    static void give(const std::string& code, const std::string& response);
    // The one question window now open; a run-time error otherwise.
    static std::string openQuestion();
    // Types each answer into the question window then open and presses Enter.
    static void walk(const std::vector<std::string>& answers);

    std::vector<std::string> messages() const;

private:
    testing_support::ScratchFolder folder_;
};
