/*
 * Drives the slump-loss remedy window frmQuery18_ec through the headless application and checks
 * the design state, the summary panel lines and which question windows stay open. Each test
 * reaches the window with toRemedy, which answers the consistency, transport and temperature
 * windows so that a 22 cm design loses 8 or 10 cm. It then types remedy letters and dose numbers.
 * The cases show the rule the window keeps: a reduced mixing slump of 26 cm or less moves on to
 * frmQuery19, while one above 26 reopens frmQuery18_ec with the chosen retarder and admixture
 * cleared.
 */
#include <string>
#include <vector>

#include "questions/workability/workability_fixture.h"

namespace {

using Names = std::vector<std::string>;

class RemedyTest : public WorkabilityTest {
protected:
    // S5 (22 cm) for 106-120 minutes: a loss of 8 cm at 24-30 °C, 10 cm at
    // 31-37 °C; the remedy question is open.
    void toRemedy(const char* temperatura) {
        transport("5", "6", temperatura);
        // Answering "5" or "6" gives 22 + 8 = 30 or 22 + 10 = 32 cm at the mixer, above the 26 cm
        // these tests see accepted, so the remedy window must be the only question left open.
        ASSERT_EQ(openQuestions(), Names{"frmQuery18_ec"});
    }
};

TEST_F(RemedyTest, EachRemedySetsItsAdmixtureAndReducedSlump) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> answers;  // window, answer
        const char* temperatura;
        const char* ritardante;
        const char* tpoAdditivo;
        int valAdditivo;
        int valRidPRitardante;
        const char* mixing;
        const char* admixtureLine;
    };
    // The mixing slump is 22 plus the loss less valRidPRitardante percent, with the whole part
    // kept: 8 less 50 % gives 26, 10 less 75 % gives 24.5 and so 24, and 10 less 95 % gives 22.5
    // and so 22. The "R" case sets only ritardante, and leaves tpoAdditivo and valAdditivo empty.
    // The lowercase "fr" and the mixed-case "Sa" show that letters are taken in any case.
    const Case cases[] = {
        {{{"frmQuery18_ec", "R"}}, "5", "R", "", 0, 50, "26", "additivo : R 0.36%"},
        {{{"frmQuery18_ec", "fr"}}, "5", "FR 0.36", "FR 0.36", 7, 50, "26", "additivo : FR 0.36%"},
        // 22 + 4.8: the whole part 26 passes.
        {{{"frmQuery18_ec", "SR"}, {"frmQuery18_SR", "1"}},
         "5",
         "SR 0.8",
         "SR 0.8",
         12,
         40,
         "26",
         "additivo : SR 0.8%"},
        {{{"frmQuery18_ec", "SR"}, {"frmQuery18_SR", "3"}},
         "5",
         "SP 1.2",
         "SP 1.2",
         20,
         50,
         "26",
         "additivo : SP 1.2%"},
        // 22 + 2.5 with a loss of 10.
        {{{"frmQuery18_ec", "Sa"}, {"frmQuery18_SA", "3"}},
         "6",
         "SA 1.0",
         "SA 1.0",
         25,
         75,
         "24",
         "additivo : SA 1.0%"},
        {{{"frmQuery18_ec", "SA"}, {"frmQuery18_SA", "6"}},
         "6",
         "SA 1.8",
         "SA 1.8",
         34,
         95,
         "22",
         "additivo : SA 1.8%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ritardante);
        // Each case ends on frmQuery19 with admixture fields set, so the design and windows are
        // reset before the next case.
        fresh();
        toRemedy(c.temperatura);
        // Answers go in order, because a dose window such as frmQuery18_SR only opens after its
        // letter has been accepted on frmQuery18_ec.
        for (const auto& [window, reply] : c.answers) answer(window, reply);
        EXPECT_EQ(state().ritardante, c.ritardante);
        EXPECT_EQ(state().tpoAdditivo, c.tpoAdditivo);
        EXPECT_EQ(state().valAdditivo, c.valAdditivo);
        EXPECT_EQ(state().valRidPRitardante, c.valRidPRitardante);
        EXPECT_EQ(panel("lblSlumpCmMiscelazione"), std::string("Slump Miscelazione : ") + c.mixing + " cm");
        EXPECT_EQ(panel("lblRitardante"), c.admixtureLine);
        EXPECT_EQ(openQuestions(), Names{"frmQuery19"});
    }
}

TEST_F(RemedyTest, InsufficientRemedyAsksAgainFromScratch) {
    toRemedy("6");  // 22 + 10
    EXPECT_EQ(panel("lblSlumpCmMiscelazione"), "Slump Miscelazione : 32 cm");
    // 10 less 50 % leaves 5, and 27 cm is still above 26, so the same window is asked again.
    answer("frmQuery18_ec", "R");  // 22 + 5 = 27
    EXPECT_EQ(openQuestions(), Names{"frmQuery18_ec"});
    // The insufficient retarder leaves neither itself nor its dose.
    EXPECT_DOUBLE_EQ(state().valRitardantePerc, 0);
    EXPECT_EQ(state().valRidPRitardante, 0);
    EXPECT_EQ(state().ritardante, "");
    EXPECT_EQ(panel("lblSlumpCmMiscelazione"), "Slump Miscelazione : 32 cm");
    EXPECT_EQ(panel("lblRitardante"), "");

    // Dose 1 on the SR window cuts the loss by 40 %, as in the table above. 10 less 40 % is 6, and
    // 28 is still too much.
    answer("frmQuery18_ec", "SR");
    answer("frmQuery18_SR", "1");  // 22 + 6 = 28
    EXPECT_EQ(openQuestions(), Names{"frmQuery18_ec"});
    EXPECT_EQ(state().tpoAdditivo, "");
    EXPECT_EQ(state().valAdditivo, 0);

    answer("frmQuery18_ec", "SA");
    answer("frmQuery18_SA", "1");  // 22 + 5 = 27
    EXPECT_EQ(openQuestions(), Names{"frmQuery18_ec"});
    // Dose 2 brings the loss down to 4, and 26 cm is accepted. The accepted retarder is kept, but
    // valRitardantePerc is still 0.
    answer("frmQuery18_ec", "SA");
    answer("frmQuery18_SA", "2");  // 22 + 4 = 26
    EXPECT_EQ(state().ritardante, "SA 0.8");
    EXPECT_DOUBLE_EQ(state().valRitardantePerc, 0);
    EXPECT_EQ(openQuestions(), Names{"frmQuery19"});
}

TEST_F(RemedyTest, LmGoesBackToTheConsistencyQuestion) {
    toRemedy("6");
    // With "lm" the consistency question is asked again. The new answers lead straight to
    // frmQuery19 because 15 cm needs no remedy, and no retarder or admixture is left set.
    answer("frmQuery18_ec", "lm");
    EXPECT_EQ(openQuestions(), Names{"frmQuery16"});
    answer("frmQuery16", "3");
    answer("frmQuery17", "3");
    answer("frmQuery18", "3");  // 12 + 3
    EXPECT_EQ(openQuestions(), Names{"frmQuery19"});
    EXPECT_EQ(state().ritardante, "");
    EXPECT_EQ(state().tpoAdditivo, "");
}

TEST_F(RemedyTest, AnswerChecksOfTheRemedyWindows) {
    toRemedy("5");
    // Leading or trailing spaces, unknown letters, digits and an empty box are all refused. Each
    // refusal keeps the window open and clears the box.
    for (const char* refused : {" R", "R ", "IA", "CC", "1", ""}) {
        answer("frmQuery18_ec", refused);
        EXPECT_EQ(openQuestions(), Names{"frmQuery18_ec"}) << refused;
        EXPECT_EQ(boxText("frmQuery18_ec"), "") << refused;
    }
    // The window has no fourth option. Double-clicking the fifth option chooses the SA dose window
    // just as typing its letter would.
    EXPECT_FALSE(forms::form("frmQuery18_ec").find("optScelta4"));
    dblClick("frmQuery18_ec", "optScelta5");
    ASSERT_EQ(openQuestions(), Names{"frmQuery18_SA"});
    // The SA dose must be a single digit from 1 to 6 written with no padding.
    for (const char* refused : {"0", "01", " 1", "7"}) {
        answer("frmQuery18_SA", refused);
        EXPECT_EQ(openQuestions(), Names{"frmQuery18_SA"}) << refused;
    }
    back("frmQuery18_SA");
    ASSERT_EQ(openQuestions(), Names{"frmQuery18_ec"});
    // Conferma takes a lowercase letter the same way Enter does. The SR window refuses 4, while 1
    // and 3 were taken in the case table.
    confirm("frmQuery18_ec", "sr");
    ASSERT_EQ(openQuestions(), Names{"frmQuery18_SR"});
    answer("frmQuery18_SR", "4");
    EXPECT_EQ(openQuestions(), Names{"frmQuery18_SR"});
}

TEST_F(RemedyTest, AcrylicDoseWindowStartsWithoutReductions) {
    toRemedy("5");
    // Values left from an earlier choice must be cleared as soon as the SA window opens, so a dose
    // left unanswered cannot carry over a reduction.
    state().valAdditivo = 20;
    state().valRidPRitardante = 60;
    answer("frmQuery18_ec", "SA");
    EXPECT_EQ(state().valAdditivo, 0);
    EXPECT_EQ(state().valRidPRitardante, 0);
}

}  // namespace
