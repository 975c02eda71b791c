// Every leaf of the guided exposure tree, and the answers taken back with
// Indietro after a class was settled.

#include <string>
#include <vector>

#include "exposure_fixture.h"
#include "support/painted_panel.h"

namespace {

using Names = std::vector<std::string>;

struct Leaf {
    std::vector<std::string> answers;  // from the type of structure on
    const char* classe;
    double limit;  // the class's own, before the class strength lowers it
    bool air;
};

const Leaf leaves[] = {
    // Building and industrial interiors, covered car parks
    {{"1", "1"}, "X0", 2, false},
    {{"1", "2"}, "XC3", 0.55, false},
    {{"1", "3"}, "XC1", 0.6, false},
    {{"1", "4", "1"}, "XC3", 0.55, false},
    {{"1", "4", "2"}, "XD3", 0.45, false},
    {{"2", "1"}, "X0", 2, false},
    {{"2", "2"}, "XC1", 0.6, false},
    {{"2", "3"}, "XD1", 0.55, false},
    // External structures above ground
    {{"3", "S"}, "XC1", 0.6, false},
    {{"3", "N", "N"}, "XC4", 0.5, false},
    {{"3", "N", "S", "S"}, "XC4+XF4", 0.45, true},
    {{"3", "N", "S", "N"}, "XC4+XF3", 0.5, true},
    // Marine structures
    {{"5", "1", "S"}, "XS1+XF3", 0.5, true},
    {{"5", "1", "N"}, "XC4+XS1", 0.5, false},
    {{"5", "2"}, "XS2", 0.45, false},
    {{"5", "3", "S"}, "XF3+XS3", 0.45, true},
    {{"5", "3", "N"}, "XC4+XS3", 0.45, false},
    // Completely buried: sulphate, acidity, permeability
    {{"4", "1", "S", "1", "S", "S"}, "XA1", 0.55, false},
    {{"4", "1", "S", "1", "S", "N"}, "XA2", 0.5, false},
    {{"4", "1", "S", "1", "N", "S"}, "XA1", 0.55, false},
    {{"4", "1", "S", "1", "N", "N"}, "XA1", 0.55, false},
    {{"4", "1", "S", "2", "S"}, "XA1", 0.55, false},
    {{"4", "1", "S", "2", "N"}, "XA2", 0.5, false},
    {{"4", "1", "S", "3", "S"}, "XA2", 0.5, false},
    {{"4", "1", "S", "3", "N"}, "XA3", 0.45, false},
    {{"4", "1", "N", "S"}, "XA1", 0.55, false},
    {{"4", "1", "N", "N"}, "XC2", 0.6, false},
    // Partly against soil: the soil class first, then the part above ground
    {{"4", "2", "S", "S", "3", "S"}, "XA2+XC1", 0.5, false},
    {{"4", "2", "S", "N", "S"}, "XA1+XC1", 0.55, false},
    {{"4", "2", "N", "N", "S", "2", "N"}, "XA2+XC4", 0.5, false},
    {{"4", "2", "N", "N", "N", "N"}, "XC2+XC4", 0.5, false},
    {{"4", "2", "N", "S", "N", "S", "3", "N"}, "XA3+XC4+XF3", 0.45, true},
    {{"4", "2", "N", "S", "S", "N", "S"}, "XA1+XC4+XF4", 0.45, true},
    {{"4", "2", "N", "S", "S", "N", "N"}, "XC2+XC4+XF4", 0.45, true},
    // Hydraulic works, with and without frost
    {{"6", "1", "N"}, "XC2", 0.6, false},
    {{"6", "1", "S"}, "XF3+XC2", 0.5, true},
    {{"6", "2", "N"}, "XA3", 0.45, false},
    {{"6", "2", "S"}, "XF3+XA3", 0.45, true},
    {{"6", "3", "N"}, "XD2", 0.5, false},
    {{"6", "3", "S"}, "XF3+XD2", 0.5, true},
};

std::string trace(const Leaf& leaf) {
    std::string t;
    for (const std::string& a : leaf.answers) t += a + " ";
    return t;
}

class GuidedTreeTest : public ExposureTest {};

TEST_F(GuidedTreeTest, EveryLeafSettlesItsClassAndOpensImpermeability) {
    for (const Leaf& leaf : leaves) {
        SCOPED_TRACE(trace(leaf));
        SetUp();
        guided(leaf.answers);
        EXPECT_EQ(state().classeEsposizione, leaf.classe);
        // accValCE keeps the limit the leaf stored before the class strength
        // was worked out; the strength can only lower it.
        EXPECT_EQ(state().accValCE, leaf.limit);
        EXPECT_LE(state().valClasseEsposizione, leaf.limit);
        EXPECT_EQ(state().additivoAerante, leaf.air);
        EXPECT_EQ(state().valRiduzioneAerante, leaf.air ? 20 : 0);
        EXPECT_EQ(openQuestions(), Names{"frmQuery13"});
        EXPECT_TRUE(testing_support::pannelloDipinto().control("lblClasseEsposizione").visible);
        EXPECT_EQ(testing_support::pannelloDipinto().control("lblAddAerante").visible, leaf.air);
        TearDown();
    }
}

TEST_F(GuidedTreeTest, PanelShowsTheClassAndTheLimitOfItsStrength) {
    struct Case {
        std::vector<std::string> answers;
        const char* line;
        const char* limitLine;
        double limit;
    };
    const Case cases[] = {
        // Rck 30 needs 0.7 on the curve: the class's 0.6 stands.
        {{"1", "3"}, "XC1 ( a/c <= 0,6 ; Rck >= 30 MPa )", "==> (a/c)2      = 0,6", 0.6},
        // Rck 45 raised by the air to 56 needs 0.44, below the class's 0.45.
        {{"6", "2", "S"}, "XF3+XA3 ( a/c <= 0,45 ; Rck >= 45 MPa )", "==> (a/c)2      = 0,44", 0.44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SetUp();
        guided(c.answers);
        EXPECT_EQ(panel("lblClasseEsposizioneVal"), c.line);
        EXPECT_EQ(panel("lblACClasEspo"), c.limitLine);
        EXPECT_DOUBLE_EQ(state().valClasseEsposizione, c.limit);
        TearDown();
    }
}

// Back from the impermeability question to the last exposure window, and a
// different answer there.
class ReanswerTest : public ExposureTest {
protected:
    void backTo(const std::string& window) {
        backFromImpermeability();
        ASSERT_EQ(openQuestions(), Names{window});
    }
};

TEST_F(ReanswerTest, HydraulicFrostStartsAgainFromTheWorksClass) {
    guided({"6", "1", "S"});
    ASSERT_EQ(state().classeEsposizione, "XF3+XC2");
    backTo("frmQuery1_6_13");
    answer("frmQuery1_6_13", "S");
    EXPECT_EQ(state().classeEsposizione, "XF3+XC2");
    EXPECT_EQ(state().accValCE, 0.5);
    backTo("frmQuery1_6_13");
    answer("frmQuery1_6_13", "N");
    EXPECT_EQ(state().classeEsposizione, "XC2");
    EXPECT_EQ(state().accValCE, 0.6);
    EXPECT_FALSE(state().additivoAerante);
    EXPECT_EQ(state().valRiduzioneAerante, 0);
}

TEST_F(ReanswerTest, AggressiveWaterFrostIsNotPutInFrontTwice) {
    guided({"6", "4"});
    click("frmQuery1_6_4", "ckbScelta", 7);  // pH below 4.0
    click("frmQuery1_6_4", "cmdConferm");
    answer("frmQuery1_6_4_x", "S");
    ASSERT_EQ(state().classeEsposizione, "XF3+XA3 + protezione antiacidi");
    backTo("frmQuery1_6_4_x");
    answer("frmQuery1_6_4_x", "S");
    EXPECT_EQ(state().classeEsposizione, "XF3+XA3 + protezione antiacidi");
    backTo("frmQuery1_6_4_x");
    answer("frmQuery1_6_4_x", "N");
    EXPECT_EQ(state().classeEsposizione, "XA3 + protezione antiacidi");
    EXPECT_FALSE(state().additivoAerante);
}

TEST_F(ReanswerTest, SoilKeepsThePartAboveGroundOnceJoined) {
    guided({"4", "2", "N", "S", "N", "N", "S"});
    ASSERT_EQ(state().classeEsposizione, "XA1+XC4+XF3");
    // Again from the impermeable-soil window: the part is joined once.
    backTo("frmQuery1_4_1_n");
    answer("frmQuery1_4_1_n", "N");
    EXPECT_EQ(state().classeEsposizione, "XC2+XC4+XF3");
    // Again from the sulphate question: the part above ground still stands.
    backFromImpermeability();
    back("frmQuery1_4_1_n");
    ASSERT_EQ(openQuestions(), Names{"frmQuery1_4_1"});
    walk({"S", "3", "N"});
    EXPECT_EQ(state().classeEsposizione, "XA3+XC4+XF3");
    EXPECT_EQ(state().accValCE, 0.45);
    EXPECT_TRUE(state().additivoAerante);
    // The permeability answered again on the lowered limit: the class stays,
    // joined once.
    backTo("frmQuery1_4_1_s_x");
    answer("frmQuery1_4_1_s_x", "N");
    EXPECT_EQ(state().classeEsposizione, "XA3+XC4+XF3");
}

TEST_F(ReanswerTest, AirDoesNotOutliveItsClass) {
    guided({"3", "N", "S", "N"});
    ASSERT_EQ(state().valRiduzioneAerante, 20);
    backTo("frmQuery1_3_n_s");
    back("frmQuery1_3_n_s");
    EXPECT_FALSE(state().additivoAerante);  // the Load of the frost question
    answer("frmQuery1_3_n", "N");
    EXPECT_EQ(state().classeEsposizione, "XC4");
    EXPECT_EQ(state().valRiduzioneAerante, 0);
    // No reduction: Rck 40 needs 0.6 on the curve, the class's 0.5 stands.
    EXPECT_EQ(state().valClasseEsposizione, 0.5);
}

}  // namespace
