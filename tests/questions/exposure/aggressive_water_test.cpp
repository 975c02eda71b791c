// The agents of aggressive water: the ticked boxes build the answer, the
// scan turns them into the class, frost puts XF3 in front.

#include <string>
#include <vector>

#include "exposure_fixture.h"

namespace {

using Names = std::vector<std::string>;

// Tests the aggressive-water window frmQuery1_6_4, reached by answering N to the known-class
// question and then 6 and 4. Ticking boxes fills the disabled response box with the ticked box
// numbers in ascending order, each followed by ';'. Conferma copies that list into CodCompAgg and
// sets the exposure class and its ratio limit. The frost question frmQuery1_6_4_x then puts XF3 in
// front on S and switches air on. The case tables rerun SetUp and TearDown around each case so
// every case starts from a new design.
class AggressiveWaterTest : public ExposureTest {
protected:
    void SetUp() override {
        ExposureTest::SetUp();
        guided({"6", "4"});
    }
    // Box n is ckbScelta(n - 1).
    void tick(int box) { click("frmQuery1_6_4", "ckbScelta", box - 1); }
    std::string box() const { return control("frmQuery1_6_4", "txtResponse").text(); }
};

TEST_F(AggressiveWaterTest, BoxesListTheTickedOnesInOrder) {
    // The box is disabled, so only the ticks can write the list.
    EXPECT_FALSE(control("frmQuery1_6_4", "txtResponse").enabled);
    EXPECT_EQ(control("frmQuery1_6_4", "ckbScelta", 10).caption, "C02 aggressiva : > 100 mr/l");
    tick(3);
    tick(1);
    // Ticking 3 then 1 still lists 1 before 3: the order follows the boxes, not the clicks.
    EXPECT_EQ(box(), "1;3;");
    tick(1);
    EXPECT_EQ(box(), "3;");
    tick(3);
    // Unticking removes a number, and unticking both leaves the empty list that Conferma refuses
    // below.
    EXPECT_EQ(box(), "");
    // Nothing ticked: Conferma does nothing.
    click("frmQuery1_6_4", "cmdConferm");
    EXPECT_EQ(openQuestions(), Names{"frmQuery1_6_4"});
    EXPECT_EQ(state().CodCompAgg, "");
}

TEST_F(AggressiveWaterTest, AgentsGiveTheClass) {
    struct Case {
        std::vector<int> boxes;
        const char* classe;
        double limit;
    };
    const Case cases[] = {
        {{1}, "XC2", 0.6},
        {{1, 2}, "XA1", 0.55},
        {{2, 5}, "XA2", 0.5},      // two XA1 agents raise the class
        {{3, 6}, "XA3", 0.45},     // two XA2 agents
        {{2, 5, 6}, "XA3", 0.45},  // raised to XA2, then raised again
        {{2, 3, 5}, "XA2", 0.5},   // an XA1 after XA2 adds nothing
        {{4, 1, 2}, "XA3", 0.45},
        {{8}, "XA3 + protezione antiacidi", 0.45},
        {{8, 17}, "XA3 + protezione antiacidi", 0.45},
        {{4, 7, 11, 14, 17}, "XA3", 0.45},  // XA3 is not raised further
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classe);
        SetUp();
        for (int b : c.boxes) tick(b);
        // Read before Conferma, so CodCompAgg is checked against exactly what the box showed.
        const std::string list = box();
        click("frmQuery1_6_4", "cmdConferm");
        EXPECT_EQ(state().CodCompAgg, list);
        EXPECT_EQ(state().classeEsposizione, c.classe);
        EXPECT_EQ(state().valClasseEsposizione, c.limit);
        EXPECT_EQ(openQuestions(), Names{"frmQuery1_6_4_x"});
        TearDown();
    }
}

TEST_F(AggressiveWaterTest, FrostPutsXF3InFront) {
    struct Case {
        std::vector<int> boxes;
        const char* frost;
        const char* classe;
        double limit;
        bool air;
    };
    // With S or s the limit drops to 0.5 where the class alone allowed more, as XC2 0.6 becomes
    // 0.5. The XA3 classes keep 0.45, and N leaves XA1 at 0.55 with no air.
    const Case cases[] = {
        {{1}, "S", "XF3+XC2", 0.5, true},
        {{2}, "S", "XF3+XA1", 0.5, true},
        {{3}, "s", "XF3+XA2", 0.5, true},
        {{4}, "S", "XF3+XA3", 0.45, true},
        {{8}, "S", "XF3+XA3 + protezione antiacidi", 0.45, true},
        {{2}, "N", "XA1", 0.55, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classe);
        SetUp();
        for (int b : c.boxes) tick(b);
        click("frmQuery1_6_4", "cmdConferm");
        answer("frmQuery1_6_4_x", c.frost);
        EXPECT_EQ(state().classeEsposizione, c.classe);
        EXPECT_EQ(state().accValCE, c.limit);
        EXPECT_EQ(state().additivoAerante, c.air);
        // Every frost answer, S or N, goes on to the impermeability question.
        EXPECT_EQ(openQuestions(), Names{"frmQuery13"});
        TearDown();
    }
}

TEST_F(AggressiveWaterTest, IndietroUnticksEveryBoxAndForgetsTheAgents) {
    tick(2);
    click("frmQuery1_6_4", "cmdConferm");
    back("frmQuery1_6_4_x");
    EXPECT_EQ(openQuestions(), Names{"frmQuery1_6_4"});
    // Box 2 is ckbScelta index 1, ticked before Conferma and found unticked after Back.
    EXPECT_FALSE(control("frmQuery1_6_4", "ckbScelta", 1).value());
    EXPECT_EQ(box(), "");
    EXPECT_EQ(state().CodCompAgg, "");
}

}  // namespace
