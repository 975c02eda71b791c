// Nuovo with report viewers of the design before it on screen: they close
// with it, and the new design's first question is in front of a fresh
// summary panel with the keyboard.

#include "program_fixture.h"

namespace qttest {
namespace {

class NuovoViewers : public ProgramOnScreen {};

TEST_F(NuovoViewers, TheViewersGoAndTheFirstQuestionTakesTheKeys) {
    for (session::Edition edition : {session::Edition::Current, session::Edition::Earlier}) {
        SCOPED_TRACE(edition == session::Edition::Current ? "corrente" : "precedente");
        start(edition);
        roadToSummarySheet();
        ASSERT_TRUE(isOpen("frmStampaVapore"));
        frame->menuAction("Nuovo")->trigger();
        EXPECT_EQ(stacking(), (std::vector<std::string>{"frmSfondo", "frmQuery2"}));
        expectQuestionTakesTheKeys("frmQuery2");
    }
}

}  // namespace
}  // namespace qttest
