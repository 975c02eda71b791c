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
        if (edition == session::Edition::Current) {
            roadToSummarySheet();
        } else {
            act({"menu Nuovo", "answer 1", "answer 1",    "answer 2",    "answer 1",          "answer 30",
                 "answer A",   "answer S", "answer XC",   "answer XC2",  "answer N",          "answer N",
                 "answer N",   "answer N", "answer 0.20", "answer 4",    "answer 3",          "answer 3",
                 "answer 20",  "answer 1", "answer N",    "answer 2,65", "answer ponte nord", "answer s"});
        }
        ASSERT_TRUE(isOpen("frmStampaVapore"));
        frame->menuAction("Nuovo")->trigger();
        EXPECT_EQ(stacking(), (std::vector<std::string>{"frmSfondo", "frmQuery2"}));
        expectQuestionTakesTheKeys("frmQuery2");
    }
}

}  // namespace
}  // namespace qttest
