#pragma once
// The wizard in a new design that reached the exposure questions: cubes of
// a 42.5 R cement whose 28-day curve (in a small database of its own) gives
// the strength 100 − 100 × a/c, so a class strength R needs a/c at most
// (100 − R) / 100, read on the design connection. The acceptance-control
// and impermeability questions stand in as plain windows.

#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "wizard/wizard_fixture.h"

class ExposureTest : public WizardTest {
protected:
    void SetUp() override;

    // Shows a window as the code before it does.
    static void open(const std::string& window);
    // The one question window now open; a run-time error when there is
    // not exactly one.
    static std::string openQuestion();
    // Types each answer into the question window then open and presses Enter.
    static void walk(const std::vector<std::string>& answers);
    // From the question whether the class is known, "N", then the answers.
    static void guided(const std::vector<std::string>& answers);

    // Indietro on the impermeability question, which stands in as a plain
    // window.
    static void backFromImpermeability();

private:
    testing_support::ScratchFolder folder_;
};
