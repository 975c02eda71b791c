/*
 * Tests the aggregate questions: the sieve series (frmQuery19), the maximum size (frmQuery19_1)
 * and the aggregate type (frmQuery19_x), which looks up water and air. Each test sets state
 * fields, opens one window directly and answers it. It then checks the state, the panel lines and
 * which question is open next. Table-driven tests call fresh() before each case so that no earlier
 * answer carries over.
 */
#include <string>
#include <vector>

#include "questions/workability/workability_fixture.h"

namespace {

using Names = std::vector<std::string>;

// Every test starts from the mix that SetUp puts in place; cases that call fresh() set it again
// with mix().
class AggregateTest : public WorkabilityTest {
protected:
    void SetUp() override {
        WorkabilityTest::SetUp();
        mix();
    }
    // S3 with a transport loss of 7 cm: 19 cm at the mixer.
    static void mix() {
        state().slumpCent = 12;
        state().perdLavSlump = 7;
    }
};

TEST_F(AggregateTest, SieveSeriesWindow) {
    open("frmQuery19");
    EXPECT_EQ(forms::form("frmQuery19").caption, "Selezione tipo di Setacci");
    EXPECT_FALSE(forms::form("frmQuery19").find("cmdBack"));
    EXPECT_FALSE(forms::form("frmQuery19").find("lblTesto1"));
    // Each refused reply (out of range, zero, a leading space, a letter) leaves frmQuery19 as the
    // only open question.
    for (const char* refused : {"3", "0", " 1", "A"}) {
        answer("frmQuery19", refused);
        EXPECT_EQ(openQuestions(), Names{"frmQuery19"}) << refused;
    }
    forms::userType(control("frmQuery19", "txtResponse"), "1");
    // The box holds "1", but double-clicking option 2 sets TipoVagli to 2, so the clicked option
    // decides the answer.
    dblClick("frmQuery19", "optScelta2");
    EXPECT_EQ(state().TipoVagli, 2);
    EXPECT_EQ(openQuestions(), Names{"frmQuery19_1"});
    // Going back reopens frmQuery19, and a second answer overwrites TipoVagli.
    back("frmQuery19_1");
    answer("frmQuery19", "1");
    EXPECT_EQ(state().TipoVagli, 1);
}

TEST_F(AggregateTest, MaximumSizeTakesTheSizesOfTheSeries) {
    const char* enList = "I valori disponibili sono:  8  12  16  20  25  32  40  50  63  80  100  125  160";
    const char* astmList = "I valori disponibili sono:  8 9.52 13.2 16 19.1 25 31.5 38.1 50 63 76 100";
    const char* sccList = "I valori disponibili sono:  8  12  16  20  25";
    struct Case {
        int serie;
        int slumpCent;
        const char* text;
        bool accepted;
        const char* description;
    };
    // The list shown depends on the series, and for slump 60 on the slump, but acceptance follows
    // the series. An answer must match a listed value exactly, so "8.0", "08", padded text, "9,52"
    // and "" are refused. Series 1 accepts "76", series 2 does not. With slump 60, "32" and "9.52"
    // are still accepted although the list shows neither.
    const Case cases[] = {
        {2, 12, "125", true, enList},
        {2, 12, "160", true, enList},
        {2, 12, "9.52", false, enList},
        {2, 12, "76", false, enList},
        {2, 12, "8.0", false, enList},
        {2, 12, "08", false, enList},
        {2, 12, " 8", false, enList},
        {2, 12, "8 ", false, enList},
        {2, 12, "", false, enList},
        {1, 12, "9.52", true, astmList},
        {1, 12, "19.1", true, astmList},
        {1, 12, "76", true, astmList},
        {1, 12, "12", false, astmList},
        {1, 12, "9,52", false, astmList},
        {1, 12, "9.5", false, astmList},
        // Self-compacting: advice only, the series still decides.
        {2, 60, "32", true, sccList},
        {1, 60, "12", false, sccList},
        {1, 60, "9.52", true, sccList},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.serie) + " [" + c.text + "]");
        fresh();
        state().TipoVagli = static_cast<basic::Integer>(c.serie);
        state().slumpCent = static_cast<basic::Integer>(c.slumpCent);
        open("frmQuery19_1");
        EXPECT_EQ(control("frmQuery19_1", "lblDesc").caption, c.description);
        answer("frmQuery19_1", c.text);
        if (c.accepted) {
            // The accepted text is converted with basic::val and compared as a double, so "9.52"
            // must give exactly 9.52.
            EXPECT_DOUBLE_EQ(state().dMax, basic::val(c.text));
            EXPECT_EQ(openQuestions(), Names{"frmQuery19_x"});
        } else {
            EXPECT_EQ(openQuestions(), Names{"frmQuery19_1"});
            // A refused answer also empties the box.
            EXPECT_EQ(boxText("frmQuery19_1"), "");
        }
    }
}

TEST_F(AggregateTest, AggregateTypeLooksUpWaterAndAir) {
    struct Case {
        const char* what;
        const char* reply;
        const char* ritardante;
        int valRidPRitardante;
        bool aerante;
        const char* aggregato;
        int correction;
        int qtAcquaIde;
        const char* air;
        const char* next;
    };
    // The water is the column for the mixing slump plus the correction: 210 + 10 = 220 for crushed
    // and 210 − 10 = 200 for natural. In the remedy case, 200 + 10 = 210. Only that case has an
    // air-entraining admixture, which changes the air line and sends the wizard to frmQuery21.
    const Case cases[] = {
        // 19 cm: slump4 (210).
        {"crushed", "2", "", 0, false, "Frantumato", 10, 220, "Aria intrappolata 15 l/mc", "frmQuery20"},
        {"natural", "1", "", 0, false, "Naturale", -10, 200, "Aria intrappolata 15 l/mc", "frmQuery20"},
        // Without an admixture against the loss a stray reduction is ignored.
        {"reduction alone", "1", "", 50, false, "Naturale", -10, 200, "Aria intrappolata 15 l/mc", "frmQuery20"},
        // 12 + Int(3.5) = 15: slump3 (200); the water reducer is chosen.
        {"acrylic remedy", "2", "SA 0.6", 50, true, "Frantumato", 10, 210, "Aria inglobata 45 l/mc", "frmQuery21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        mix();
        state().dMax = 32;
        // The retarder and the admixture type are given the same value, so a case with an empty
        // retarder has no admixture at all.
        state().ritardante = c.ritardante;
        state().tpoAdditivo = c.ritardante;
        state().valRidPRitardante = static_cast<basic::Integer>(c.valRidPRitardante);
        state().additivoAerante = c.aerante;
        open("frmQuery19_x");
        answer("frmQuery19_x", c.reply);
        EXPECT_EQ(state().Aggregato, c.aggregato);
        EXPECT_EQ(state().varANatFrant, c.correction);
        EXPECT_EQ(state().qtAcquaIde, c.qtAcquaIde);
        EXPECT_EQ(panel("lblAria"), c.air);
        EXPECT_EQ(panel("lblAggregato"), std::string("Aggregato ") + c.aggregato + ":");
        // The water line is checked only for being filled, not for its text.
        EXPECT_NE(panel("lblAcqua"), "");
        EXPECT_EQ(openQuestions(), Names{c.next});
    }
}

// With a 10 l correction, the results show these bands: up to 4 cm gives 180, 5–9 gives 190, 10–15
// gives 210, 16–20 gives 220 and 21 gives 230. At Dmax 8 and 4 cm, 210 is 200 + 10.
TEST_F(AggregateTest, SlumpAtMixingPicksTheWaterColumn) {
    struct Case {
        double dMax;
        int slumpCent;
        int qtAcquaIde;
        const char* air;
    };
    // Crushed aggregate, 10 l over the column; Dmax 32: 170 180 200 210
    // 220 with 15 l of trapped air, Dmax 8 traps 20 l, still "trapped".
    const Case cases[] = {
        {32, 4, 180, "Aria intrappolata 15 l/mc"},  {32, 5, 190, "Aria intrappolata 15 l/mc"},
        {32, 9, 190, "Aria intrappolata 15 l/mc"},  {32, 10, 210, "Aria intrappolata 15 l/mc"},
        {32, 15, 210, "Aria intrappolata 15 l/mc"}, {32, 16, 220, "Aria intrappolata 15 l/mc"},
        {32, 20, 220, "Aria intrappolata 15 l/mc"}, {32, 21, 230, "Aria intrappolata 15 l/mc"},
        {8, 4, 210, "Aria intrappolata 20 l/mc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dMax) + " / " + std::to_string(c.slumpCent));
        fresh();
        state().dMax = c.dMax;
        state().slumpCent = static_cast<basic::Integer>(c.slumpCent);
        // A zero loss makes the slump at mixing equal to slumpCent, so the case's slump alone
        // picks the column.
        state().perdLavSlump = 0;
        open("frmQuery19_x");
        answer("frmQuery19_x", "2");
        EXPECT_EQ(state().qtAcquaIde, c.qtAcquaIde);
        EXPECT_EQ(panel("lblAria"), c.air);
    }
}

// With a flexural design and the aggregate already set, the size answer skips frmQuery19_x, fills
// the water at once and goes straight to frmQuery20. The panel prints the size with a decimal
// comma.
TEST_F(AggregateTest, FlexuralDesignSkipsTheTypeAndShowsTheSize) {
    state().rFlesTraz = "Flexural";
    state().Aggregato = "Frantumato";
    state().TipoVagli = 1;
    open("frmQuery19_1");
    answer("frmQuery19_1", "31.5");  // the row of 32
    EXPECT_EQ(state().qtAcquaIde, 210);
    EXPECT_EQ(panel("lblDmaxA"), "Dmax 31,5 mm");
    EXPECT_EQ(panel("lblAggregato"), "Aggregato Frantumato:");
    EXPECT_EQ(openQuestions(), Names{"frmQuery20"});
    // The water-reducer question's Load came after the limits: the ratio of
    // the final strength stands.
    EXPECT_DOUBLE_EQ(state().ACRiferimento, 0.45);
}

// Without a flexural design, the size answer leaves the water at zero and the size line empty
// until the type is answered.
TEST_F(AggregateTest, TypeAnswerWithoutFlexuralShowsNoSizeAndEndsOnTheLimits) {
    state().TipoVagli = 2;
    open("frmQuery19_1");
    answer("frmQuery19_1", "32");
    EXPECT_EQ(panel("lblDmaxA"), "");
    EXPECT_EQ(state().qtAcquaIde, 0);
    for (const char* refused : {"N", "F", " 1", "3"}) {
        answer("frmQuery19_x", refused);
        EXPECT_EQ(openQuestions(), Names{"frmQuery19_x"}) << refused;
        EXPECT_EQ(boxText("frmQuery19_x"), "") << refused;
    }
    answer("frmQuery19_x", "1");
    EXPECT_DOUBLE_EQ(state().ACRiferimento, 0.5);
    // Going back from frmQuery20 reopens the type question and clears its water and aggregate
    // lines.
    back("frmQuery20");
    EXPECT_EQ(openQuestions(), Names{"frmQuery19_x"});
    EXPECT_EQ(panel("lblAcqua"), "");
    EXPECT_EQ(panel("lblAggregato"), "");
}

// Dmax 125 has no row in the water table: the message names acquaSlumpDmax and the aggregate,
// correction and water stay at their empty values.
TEST_F(AggregateTest, SizeBeyondTheWaterTableIsReportedAndChangesNothing) {
    state().dMax = 125;
    open("frmQuery19_x");
    answer("frmQuery19_x", "2");
    ASSERT_FALSE(messages().empty());
    EXPECT_NE(messages()[0].find("acquaSlumpDmax"), std::string::npos) << messages()[0];
    EXPECT_EQ(state().Aggregato, "");
    EXPECT_EQ(state().varANatFrant, 0);
    EXPECT_EQ(state().qtAcquaIde, 0);
}

}  // namespace
