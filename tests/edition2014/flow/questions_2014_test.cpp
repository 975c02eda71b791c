// The earlier edition's own answers and windows from the structure to the
// maximum aggregate size.

#include "edition2014/flow/flow_fixture.h"

#include <utility>

#include "edition2014/flow/flow_2014.h"
#include "edition2014/questions/workability/workability_family_2014.h"
#include "platform/forms/messages.h"
#include "wizard/dispatch_table.h"

namespace {

using Names = std::vector<std::string>;
using Questions2014Test = Flow2014Test;

// Codes 0_3 and 19_1 are either missing or have no handler here, while 1B_X_F_X and 15b exist.
TEST_F(Questions2014Test, CodesOfOneEditionOnly) {
    for (const char* unknown : {"0_3", "19_1"}) {
        const wizard::Codice* code = wizard::cercaCodice(unknown);
        EXPECT_TRUE(code == nullptr || code->gestore == nullptr) << unknown;
    }
    for (const char* added : {"1B_X_F_X", "15b"}) EXPECT_NE(wizard::cercaCodice(added), nullptr) << added;
    open("frmQuery15b");
    // Dispatching 19_1 has no effect: 15b stays open and dMax stays 0.
    give("19_1", "32");
    EXPECT_EQ(openQuestions(), Names{"frmQuery15b"});
    EXPECT_EQ(state().dMax, 0);
}

TEST_F(Questions2014Test, SetUpTexts) {
    // Answer "2" to code 2 means prestressed: Armatura becomes false, and the panel shows the
    // prestressed text.
    give("2", "2");
    EXPECT_FALSE(state().Armatura);
    EXPECT_EQ(panel("lblArmata"), "STRUTTURA PRECOMPRESSA");
    EXPECT_EQ(openQuestions(), Names{"frmQuery3"});

    give("3_V", "2");
    EXPECT_EQ(state().deVaporePres, "t: 1 - 2 ");
    EXPECT_EQ(panel("lblVapore2"), "t: 1 - 2 ");
    // The speed text keeps two spaces after "v:" in the state, but the panel shows one.
    give("3_V_X", "2");
    EXPECT_EQ(state().vaporeVelo, "20");
    EXPECT_EQ(state().deVaporeVelo, "v:  16 - 25 ");
    EXPECT_EQ(panel("lblVapore3"), "v: 16 - 25 ");
    give("3_V_X", "1");
    EXPECT_EQ(state().deVaporeVelo, "v:  6 - 15 ");
}

TEST_F(Questions2014Test, StructureTakesAClassLimitAboveThreeTenths) {
    // A class limit of 0.3 leaves ACRiferimento at 2, while 0.31 replaces it. Either way the cover
    // resets to 0 and Armatura is set.
    for (const auto& [limit, governing] : {std::pair{0.3, 2.0}, std::pair{0.31, 0.31}}) {
        state().ACRiferimento = 2;
        state().valClasseEsposizione = limit;
        state().dimeCopriferro = 30;
        give("2", "1");
        EXPECT_EQ(state().ACRiferimento, governing) << limit;
        EXPECT_EQ(state().dimeCopriferro, 0);
        EXPECT_TRUE(state().Armatura);
    }
}

TEST_F(Questions2014Test, CylindersAreStoredAsCylinder) {
    // Answer "2" stores "Cylinder" (not "Cilindrici"), sets rckMax to 70 and opens frmQuery11 with
    // its cylinder text visible.
    give("5", "2");
    EXPECT_EQ(state().Cubici, "Cylinder");
    EXPECT_EQ(panel("lblCubici"), "Provini : Cylinder");
    EXPECT_EQ(state().rckMax, 70);
    EXPECT_EQ(openQuestions(), Names{"frmQuery11"});
    EXPECT_TRUE(control("frmQuery11", "lblTestoCilindri1").visible);
}

TEST_F(Questions2014Test, ControlBAddsTheMarginUncut) {
    // By standard deviation 2..10: kDelta = 1,4 s for cubes (2,8 4,2 5,6
    // 7 8,4 9,8 11,2 12,6 14) and 1,4 × 0,8 s = 1,12 s for cylinders (2,24
    // 3,36 4,48 5,6 6,72 7,84 8,96 10,08 11,2). rck28 − rckSel is its whole
    // part; rckSelPrec is 30 + kDelta to the nearest.
    const int cubes[] = {2, 4, 5, 7, 8, 9, 11, 12, 14};
    const int cylinders[] = {2, 3, 4, 5, 6, 7, 8, 10, 11};
    const int cubesPrec[] = {33, 34, 36, 37, 38, 40, 41, 43, 44};
    const int cylindersPrec[] = {32, 33, 34, 36, 37, 38, 39, 40, 41};
    // For example, s = 5 for cylinders gives kDelta 5,6: rck28 is 30 + 5 and rckSelPrec is 36. For
    // s = 3 on cubes, 4,2 gives +4 and 34.
    for (int s = 2; s <= 10; ++s) {
        for (bool cube : {true, false}) {
            SCOPED_TRACE(std::to_string(s) + (cube ? " cubes" : " cylinders"));
            state().Cubici = cube ? "Cubici" : "Cylinder";
            state().rckSel = 30;
            // ACRiferimento is reset on every pass so that no earlier answer carries over.
            state().ACRiferimento = 2;
            give("12_B", std::to_string(s));
            EXPECT_EQ(state().rck28 - 30, cube ? cubes[s - 2] : cylinders[s - 2]);
            EXPECT_EQ(state().rckSelPrec, cube ? cubesPrec[s - 2] : cylindersPrec[s - 2]);
            EXPECT_EQ(openQuestions(), Names{"frmQuery0_5"});
        }
    }
}

TEST_F(Questions2014Test, StandardDeviationWindowPassesAWholeNumber) {
    struct Case {
        const char* typed;
        const char* passed;  // "" refused
    };
    // A comma decimal passes as its whole part, 5,5 → 5. A dot decimal, 0, 11 and text are
    // refused, while 10 passes.
    const Case cases[] = {{"5,5", "5"}, {"10", "10"}, {"0", ""}, {"abc", ""}, {"11", ""}, {"5.5", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        state().rckSel = 30;
        state().rckMax = 70;
        open("frmQuery12_B");
        forms::userType(control("frmQuery12_B", "txtResponse"), c.typed);
        forms::userClick(control("frmQuery12_B", "cmdConferm"));
        EXPECT_EQ(state().FormResponse, c.passed);
        if (*c.passed) EXPECT_EQ(openQuestions(), Names{"frmQuery0_5"});
        else EXPECT_EQ(control("frmQuery12_B", "txtResponse").text(), "");
        // Each typed value gets a fresh fixture; the last SetUp is torn down by the framework.
        TearDown();
        SetUp();
    }
    // Refusals clear the box without showing any message.
    EXPECT_TRUE(messages().empty());
}

TEST_F(Questions2014Test, StrengthClassWarnsOfEntrainedAir) {
    state().rckMax = 57;
    open("frmQuery11");
    EXPECT_EQ(control("frmQuery11", "lblDesc").caption,
              " 20 25 30 35 37 40 45 50 55 60 65 70 75 80 85 90 95 100 105 110 115");
    // 57 × 0.85 − 4 = 44.45: 45 asks, offering 44; No refuses.
    port_->queue(forms::MsgResult::No);
    answer("frmQuery11", "45");
    // One warning titled "Attenzione" appears; answering No refuses 45 and clears the box.
    ASSERT_EQ(port_->shown().size(), 1u);
    EXPECT_EQ(port_->shown()[0].title, "Attenzione");
    EXPECT_NE(port_->shown()[0].text.find("inferiore a 44 in caso"), std::string::npos);
    EXPECT_EQ(control("frmQuery11", "txtResponse").text(), "");

    // 54 is above 53, so it gets a plain message instead of a question.
    answer("frmQuery11", "54");
    ASSERT_EQ(port_->shown().size(), 2u);
    EXPECT_EQ(port_->shown()[1].text,
              "La resistenza richiesta è troppo alta per il cemento scelto.\rScegliere una resistenza non superiore a "
              "53 N/mm².");

    // After Yes, 45 is accepted as rckSel and the flow moves to frmQuery12.
    port_->queue(forms::MsgResult::Yes);
    answer("frmQuery11", "45");
    EXPECT_EQ(state().FormResponse, "45");
    EXPECT_EQ(state().rckSel, 45);
    EXPECT_EQ(openQuestions(), Names{"frmQuery12"});
}

TEST_F(Questions2014Test, StrengthClassBelowTheBandPassesWithoutAsking) {
    state().rckMax = 57;
    open("frmQuery11");
    // 40 is below the asking band (44 and up), so it passes without any message.
    answer("frmQuery11", "40");
    EXPECT_TRUE(port_->shown().empty());
    EXPECT_EQ(state().rckSel, 40);
}

// The strength at removal is asked as Rcm for cylinders too, the
// window's design (what the answer gives: formwork_editions_test.cpp).
TEST_F(Questions2014Test, TheStrengthAtRemovalIsAskedAsRcmForCylindersToo) {
    state().Cubici = "Cylinder";
    open("frmQuery15_x_x_n");
    EXPECT_EQ(control("frmQuery15_x_x_n", "lblTesto1").caption,
              "Quale resistenza meccanica a compressione (Rcm) è richiesta ai fini dello scassero ?");
}

// The strength at removal asks for the removal limit again: under natural
// curing the steam line's limits are none (2) until it is answered.
TEST_F(Questions2014Test, StrengthAtRemovalFreesTheRemovalLimitUnderNaturalCuring) {
    for (const bool steam : {false, true}) {
        SCOPED_TRACE(steam ? "steam" : "natural");
        state().Vapore = steam;
        // Both limits start at 0.45. Opening the window resets them to 2 under natural curing and
        // keeps them under steam.
        state().ACRiferimentoVap = state().rapACScassero = 0.45;
        open("frmQuery15_x_x_n");
        EXPECT_EQ(state().ACRiferimentoVap, steam ? 0.45 : 2);
        EXPECT_EQ(state().rapACScassero, steam ? 0.45 : 2);
        // The window is unloaded so the next pass opens it afresh.
        forms::app().runEvent([] { forms::form("frmQuery15_x_x_n").unload(); });
    }
}

TEST_F(Questions2014Test, ChlorideClassByStructure) {
    struct Case {
        bool reinforced;
        const char* typed;
        bool accepted;
    };
    // Reinforced structures accept 0.40 and 0.20 but not 0.10; prestressed ones accept 0.10 and
    // 0.20 but not 0.40. Only the exact dot form with two decimals and no spaces passes.
    const Case cases[] = {
        {true, "0.40", true},  {true, "0.20", true},   {true, "0.10", false}, {false, "0.10", true},
        {false, "0.20", true}, {false, "0.40", false}, {true, "0.2", false},  {true, "0,20", false},
        {true, ".20", false},  {true, "0.20 ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.reinforced ? " reinforced" : " prestressed"));
        SetUp();
        state().Armatura = c.reinforced;
        open("frmQuery15b");
        EXPECT_EQ(control("frmQuery15b", "lblScelta2").caption,
                  c.reinforced ? "Strutture in CA     0.40" : "Strutture in CA     0.20");
        confirm("frmQuery15b", c.typed);
        // An accepted value is stored exactly as typed; a refused one leaves CloruroVal empty.
        EXPECT_EQ(state().CloruroVal, c.accepted ? c.typed : "");
        EXPECT_EQ(openQuestions(), c.accepted ? Names{"frmQuery16"} : Names{"frmQuery15b"});
        TearDown();
    }
}

TEST_F(Questions2014Test, ConsistencyShowsTheSlumpAtPlacing) {
    // Consistency 6 stores 60 cm at placing and the SCC label; consistency 1 shows 3 cm.
    give("16", "6");
    EXPECT_EQ(state().slumpGet, 6);
    EXPECT_EQ(state().slumpCent, 60);
    EXPECT_EQ(panel("lblSlumpSel"), "Classe Consistenza : SCC");
    EXPECT_EQ(panel("lblSlumpCmGetto"), "Slump Getto : 60 cm");
    give("16", "1");
    EXPECT_EQ(panel("lblSlumpSel"), "Classe Consistenza : S1");
    EXPECT_EQ(panel("lblSlumpCmGetto"), "Slump Getto : 3 cm");
}

TEST_F(Questions2014Test, MaximumSizeAgainstTheCover) {
    state().dimeCopriferro = 30;
    open("frmQuery19");
    // A leading space, a leading zero, a decimal or a size not offered (33) are each refused
    // silently, and the window stays open.
    for (const char* refused : {" 32", "032", "8.0", "33"}) {
        answer("frmQuery19", refused);
        EXPECT_EQ(openQuestions(), Names{"frmQuery19"}) << refused;
    }
    // 40 is above the limit of 39 for cover 30, so the wizard asks to force it. No keeps the
    // window open.
    port_->queue(forms::MsgResult::No);
    answer("frmQuery19", "40");
    ASSERT_EQ(messages(), std::vector<std::string>{"Il valore di Dmax deve essere inferiore o uguale a 39\r"
                                                   "Si vuole forzare la selezione del DMax? "});
    EXPECT_EQ(openQuestions(), Names{"frmQuery19"});
    // 32 is within the limit and passes without a message, moving to frmQuery19_x.
    answer("frmQuery19", "32");
    EXPECT_EQ(state().dMax, 32);
    EXPECT_EQ(openQuestions(), Names{"frmQuery19_x"});
}

TEST_F(Questions2014Test, MaximumSizeWindowTexts) {
    state().dimeCopriferro = 25;
    state().slumpGet = 6;
    open("frmQuery19");
    // With cover 25 the offered sizes stop at 25, and the limit shown is 32,5.
    EXPECT_EQ(control("frmQuery19", "lblDesc").caption, "I valori disponibili sono: 8  12  16  20  25");
    port_->queue(forms::MsgResult::Yes);
    // Yes forces 40 above the limit.
    answer("frmQuery19", "40");
    EXPECT_EQ(messages().at(0).rfind("Il valore di Dmax deve essere inferiore o uguale a 32,5\r", 0), 0u);
    EXPECT_EQ(state().dMax, 40);
}

TEST_F(Questions2014Test, AggregateTypeReadsTheExactSize) {
    state().dMax = 25;
    state().slumpCent = 12;
    state().ACRiferimento = 0.5;
    give("19_x", "1");
    EXPECT_EQ(state().Aggregato, "Naturale");
    // The 25 mm row's 190 for this slump, less 10, with natural aggregate.
    EXPECT_EQ(state().qtAcquaIde, 190 - 10);
    EXPECT_EQ(openQuestions(), Names{"frmQuery20"});

    // No row for 32 mm: the answer stops with its message and changes nothing.
    state().dMax = 32;
    state().qtAcquaIde = 0;
    give("19_x", "2");
    EXPECT_EQ(state().qtAcquaIde, 0);
    EXPECT_FALSE(messages().empty());
}

// The water-reducer windows show the mix without a reducer by this
// edition's quantities: the water row of the exact size, so a size without
// one (32 mm, where the current edition would read the 40 mm row) stops
// the window with the message naming it.
TEST_F(Questions2014Test, WaterReducerWindowsReadTheExactSize) {
    // Registers this edition's workability windows over the fixture's plain frmQuery20.
    edition2014::registraFamigliaLavorabilita2014();  // its windows over the fixture's stand-ins
    state().slumpCent = 12;
    state().ACRiferimento = 0.5;
    for (const auto& [size, water] : {std::pair{25.0, 190}, std::pair{32.0, 0}}) {
        SCOPED_TRACE(size);
        state().dMax = size;
        state().qtAcqua = 0;
        // Showing frmQuery20 computes qtAcqua: 25 mm reads 190, while 32 mm leaves 0 and shows
        // exactly one message naming the missing row.
        forms::app().runEvent([] { forms::form("frmQuery20").show(); });
        EXPECT_EQ(state().qtAcqua, water);
        const std::vector<std::string> shown = messages();
        EXPECT_EQ(shown.size() == 1 && shown[0].find("manca la riga per Dmax = 32") != std::string::npos, water == 0)
            << testing::PrintToString(shown);
        // The window is unloaded so the next size shows it again.
        forms::app().unloadNamed({"frmQuery20"});
    }
}

}  // namespace
