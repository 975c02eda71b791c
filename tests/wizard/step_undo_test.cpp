// The undo of a step that fails, as the program installs it: what the user
// sees is the design as it was before the step.

#include "panel/panel_lines.h"
#include "support/open_window.h"
#include "wizard/step_undo.h"
#include "wizard/wizard_fixture.h"

namespace {

class StepUndo : public WizardTest {
protected:
    void SetUp() override {
        WizardTest::SetUp();
        wizard::installaAnnullamento();
    }
};

// The summary sheet's answer closes the panel before it writes the sheet's
// row; when the row cannot be written, the panel that the undo opens again
// shows the design's lines, not the empty panel of the failed moment. Read
// as shown, without painting it here.
TEST_F(StepUndo, APanelTheFailedStepClosedShowsTheDesignAgain) {
    forms::app().runEvent([] {
        panel::sfondo().show();
        state().Cubici = "Cubici";
        panel::getCubici("Cubici");
        panel::getRck(30);
    });
    forms::app().runEvent([pannello = &testing_support::aperta("frmSfondo")] {
        pannello->unload();
        throw basic::RuntimeError("riga non scritta");
    });
    const forms::Window* pannello = loaded("frmSfondo");
    ASSERT_NE(pannello, nullptr);
    EXPECT_TRUE(pannello->visible());
    EXPECT_EQ(pannello->control("lblCubici").caption, "Provini : Cubici");
    EXPECT_EQ(pannello->control("lblRck").caption, "Rck : 30N/mm²");
}

}  // namespace
