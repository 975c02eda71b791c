/*
 * Tests the water-reducer window frmQuery20 and the aggregate density window frmQuery21 on a fixed
 * design set up by design(). Opening frmQuery20 first clears any reducer and shows the mix without
 * one. An accepted reducer then lowers the water by valAdditivo percent, recomputes cement and
 * aggregate volume from that water, and opens frmQuery21. Back steps undo the dose and the reducer
 * in turn. The density window takes values from 2.4 to 4.5 with either decimal mark and moves on
 * to frmQuery22.
 */
#include <string>
#include <vector>

#include "questions/workability/workability_fixture.h"

namespace {

using Names = std::vector<std::string>;

class WaterReducerTest : public WorkabilityTest {
protected:
    void SetUp() override {
        WorkabilityTest::SetUp();
        // design() runs after the base SetUp because fresh() resets the design, and the cases call
        // it again after each fresh().
        design();
    }
    // Dmax 32 and 12 cm at the mixer: 200 l of water (slump3) and 15 l of
    // air; no curve reaches 65, so the ratio stays 0.5 and the window's
    // Load leaves 400 kg of binder.
    static void design() {
        state().dMax = 32;
        state().slumpCent = 12;
        // Setting rckFinale to 65 overrides the fixture's 55. Per the comment above, no strength
        // curve reaches it, so the ratio stays at the 0.5 set in fresh().
        state().rckFinale = 65;
        state().qtAcquaIde = 200;
    }
};

TEST_F(WaterReducerTest, LoadShowsTheMixWithoutReducer) {
    state().tpoAdditivo = "PL 0.36";
    state().valAdditivo = 7;
    // The preset reducer shows that Load clears any earlier reducer choice before computing the
    // mix.
    open("frmQuery20");
    EXPECT_EQ(state().tpoAdditivo, "");
    EXPECT_EQ(state().valAdditivo, 0);
    EXPECT_EQ(state().qtCemento, 400);
    EXPECT_EQ(panel("lblAcqua"), "Acqua : 200 kg/mc");
    EXPECT_EQ(panel("lblSlumpCmMiscelazione"), "Slump Miscelazione : 12 cm");
    EXPECT_EQ(panel("lblAdditiviFlu"), "");
    EXPECT_FALSE(forms::form("frmQuery20").find("optScelta4"));
    EXPECT_EQ(control("frmQuery20", "optScelta5").caption, "SA  = Usare un additivo superfluidificante acrilico");
}

TEST_F(WaterReducerTest, ReducerSetsWaterAndProvisionalLines) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> answers;
        int cenereOFumo;
        int qtAcquaIde;
        const char* tpoAdditivo;
        int valAdditivo;
        int qtAcqua;
        const char* cement;
        const char* addition;
        const char* volume;
        const char* reducerLine;
    };
    // In these cases the water is qtAcquaIde less valAdditivo percent: 200 less 7 % is 186, less
    // 25 % is 150 and less 32 % is 136. The cement is that water over 0.5, cut to a whole number.
    // The volume keeps Load's 400 of binder in the same sum: 1000 − (129 + 150 + 15) = 706, and
    // 1000 − (129 + 136 + 15) = 720.
    const Case cases[] = {
        // 186 / 0.5 = 372, cut; volume 1000 - (Int(400 / 3.1) + 186 + 15).
        {"plasticiser",
         {{"frmQuery20", "fl"}},
         0,
         200,
         "PL 0.36",
         7,
         186,
         "Cemento : 372 kg/mc",
         "",
         "670 l/mc",
         "riduttore acqua : PL 0.36%"},
        // 186 x 1.05 = 195.3; 390 binder, 351 + 39; Load left 420 of binder.
        {"plasticiser, silica fume",
         {{"frmQuery20", "FL"}},
         3,
         200,
         "PL 0.36",
         7,
         195,
         "Cemento : 351 kg/mc",
         "FS = 39 kg/mc",
         "655 l/mc",
         "riduttore acqua : PL 0.36%"},
        // Rounded: 372 x 0.875 = 325.5 gives 326, 46.5 gives 46.
        {"none, fly ash",
         {{"frmQuery20", "N"}},
         1,
         186,
         "",
         0,
         186,
         "Cemento : 326 kg/mc",
         "CV = 46 kg/mc",
         "670 l/mc",
         ""},
        {"naphthalene 1.5 %",
         {{"frmQuery20", "SF"}, {"frmQuery20_SF", "4"}},
         0,
         200,
         "SF 1.5",
         25,
         150,
         "Cemento : 300 kg/mc",
         "",
         "706 l/mc",
         "riduttore acqua : SF 1.5%"},
        {"naphthalene 2.5 %",
         {{"frmQuery20", "SF"}, {"frmQuery20_SF", "6"}},
         0,
         200,
         "SF 2.5",
         32,
         136,
         "Cemento : 272 kg/mc",
         "",
         "720 l/mc",
         "riduttore acqua : SF 2.5%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        design();
        // The case table holds plain ints, which are cast to the state's integer type. CenereOFumo
        // is 0 for none, 1 for the fly-ash split and 3 for the silica-fume split, as the cases
        // show.
        state().CenereOFumo = static_cast<basic::Integer>(c.cenereOFumo);
        state().qtAcquaIde = static_cast<basic::Integer>(c.qtAcquaIde);
        open("frmQuery20");
        for (const auto& [window, reply] : c.answers) answer(window, reply);
        EXPECT_EQ(state().tpoAdditivo, c.tpoAdditivo);
        EXPECT_EQ(state().valAdditivo, c.valAdditivo);
        // A water reducer never sets the loss reduction here. Only the SA dose further on changes
        // it.
        EXPECT_EQ(state().valRidPRitardante, 0);
        EXPECT_EQ(state().qtAcqua, c.qtAcqua);
        EXPECT_EQ(panel("lblAcqua"), "Acqua : " + std::to_string(c.qtAcqua) + " kg/mc");
        EXPECT_EQ(panel("lblVolCemento"), c.cement);
        EXPECT_EQ(panel("lblCV"), c.addition);
        EXPECT_EQ(panel("lblVolAggregato"), c.volume);
        EXPECT_EQ(panel("lblAdditiviFlu"), c.reducerLine);
        EXPECT_EQ(openQuestions(), Names{"frmQuery21"});
        // Every accepted reducer must move on silently, with no warning message.
        EXPECT_TRUE(messages().empty());
    }
}

TEST_F(WaterReducerTest, AcrylicDoseReducesLossAndRecomputesTheMix) {
    state().perdLavSlump = 10;  // 22 cm at the mixer: slump5 (220)
    open("frmQuery20");
    // A 10 cm loss raises the mixer slump to 22 cm, so Load reads slump5 before any dose is
    // chosen.
    EXPECT_EQ(state().qtAcqua, 220);
    answer("frmQuery20", "SA");
    answer("frmQuery20_SA", "6");
    EXPECT_EQ(state().tpoAdditivo, "SA 1.8");
    EXPECT_EQ(state().valAdditivo, 34);
    EXPECT_EQ(state().valRidPRitardante, 95);
    // 12 + Int(0.5) = 12: slump3 (200), less 34 %.
    EXPECT_EQ(panel("lblSlumpCmMiscelazione"), "Slump Miscelazione : 12 cm");
    EXPECT_EQ(state().qtAcqua, 132);
    EXPECT_EQ(panel("lblAcqua"), "Acqua : 132 kg/mc");
    EXPECT_EQ(panel("lblAdditiviFlu"), "riduttore acqua : SA 1.8%");
    EXPECT_EQ(openQuestions(), Names{"frmQuery21"});
}

TEST_F(WaterReducerTest, BackTakesTheReducerBack) {
    open("frmQuery20");
    answer("frmQuery20", "SF");
    // The water is read while the SF dose window is open, so that the first Back can be checked
    // against the value from before the dose.
    const basic::Integer waterBeforeTheDose = state().qtAcqua;
    answer("frmQuery20_SF", "2");
    // 170 is 200 less 15 %, the reduction of dose 2.
    EXPECT_EQ(state().qtAcqua, 170);
    // Back on frmQuery21 reopens the dose window and undoes the dose: type, percentage and water
    // return to their values from before the dose.
    back("frmQuery21");
    EXPECT_EQ(openQuestions(), Names{"frmQuery20_SF"});
    EXPECT_EQ(state().valAdditivo, 0);
    EXPECT_EQ(state().tpoAdditivo, "");
    EXPECT_EQ(state().qtAcqua, waterBeforeTheDose);
    // A second Back returns to the reducer window and clears its panel line, and the water is back
    // at the 200 Load showed.
    back("frmQuery20_SF");
    EXPECT_EQ(openQuestions(), Names{"frmQuery20"});
    EXPECT_EQ(state().tpoAdditivo, "");
    EXPECT_EQ(panel("lblAdditiviFlu"), "");
    EXPECT_EQ(panel("lblAcqua"), "Acqua : 200 kg/mc");
}

TEST_F(WaterReducerTest, AcceptedRetarderKeepsItsLossReduction) {
    state().perdLavSlump = 10;
    state().ritardante = "R";
    state().valRidPRitardante = 50;
    // A retarder already accepted with 50 keeps its reduction when frmQuery20 loads, so only half
    // of the 10 cm loss is added.
    open("frmQuery20");
    // 12 + 5: slump4 (210) rather than 22 cm and slump5.
    EXPECT_EQ(state().valRidPRitardante, 50);
    EXPECT_EQ(panel("lblSlumpCmMiscelazione"), "Slump Miscelazione : 17 cm");
    EXPECT_EQ(state().qtAcqua, 210);
}

TEST_F(WaterReducerTest, AnswerChecks) {
    open("frmQuery20");
    // Padded letters, unknown letters, digits and the bare "S" shared by SF and SA are refused.
    // Each refusal clears the box.
    for (const char* refused : {" N", "N ", "X", "1", "S"}) {
        answer("frmQuery20", refused);
        EXPECT_EQ(openQuestions(), Names{"frmQuery20"}) << refused;
        EXPECT_EQ(boxText("frmQuery20"), "") << refused;
    }
    confirm("frmQuery20", "sf");
    ASSERT_EQ(openQuestions(), Names{"frmQuery20_SF"});
    // The SF dose must be a single digit up to 6 with no padding and no decimal.
    for (const char* refused : {"01", "1.0", "1 ", "7"}) {
        answer("frmQuery20_SF", refused);
        EXPECT_EQ(openQuestions(), Names{"frmQuery20_SF"}) << refused;
    }
}

TEST_F(WaterReducerTest, DensityAcceptsTwoFourToFourFive) {
    open("frmQuery21");
    // The box keeps the window open for values just outside 2.4 to 4.5, for zero, for an empty box
    // and for text with no number.
    for (const char* refused : {"2.39", "4.51", "0", "", "kg"}) {
        answer("frmQuery21", refused);
        EXPECT_EQ(openQuestions(), Names{"frmQuery21"}) << refused;
        EXPECT_EQ(boxText("frmQuery21"), "") << refused;
    }
    struct Case {
        const char* text;
        bool enter;
        double density;
    };
    for (const Case& c :
         {Case{"2.4", true, 2.4}, Case{"4.5", false, 4.5}, Case{"2,65", true, 2.65}, Case{"2.65 kg/l", false, 2.65}}) {
        SCOPED_TRACE(c.text);
        // Each accepted density moves on to frmQuery22, so the design and windows are reset before
        // the next case.
        fresh();
        design();
        open("frmQuery21");
        if (c.enter) answer("frmQuery21", c.text);
        else confirm("frmQuery21", c.text);
        EXPECT_EQ(messages(), std::vector<std::string>{});
        EXPECT_DOUBLE_EQ(state().mvAggregato, c.density);
        EXPECT_EQ(openQuestions(), Names{"frmQuery22"});
    }
}

}  // namespace
