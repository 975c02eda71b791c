// The aggregate-density answer: the whole mix worked out, the save
// question opened and the finished mix on the panel.

#include "platform/forms/application.h"
#include "questions/workability/aggregate_answers.h"
#include "rules/rules_fixture.h"
#include "support/painted_panel.h"
#include "wizard/step_undo.h"

namespace {

using DensityAnswer = RulesTest;

// A design ready for the density answer: class limit 0.55 (rckCE 35),
// required strength 30 + 3.5 with its limit 0.66, final strength 45.
void readyForDensity(session::DesignState& s) {
    s.kDelta = 3.5;
    s.rckSel = 30;
    s.ACRcksel = 0.66;
    s.valClasseEsposizione = s.accValCE = 0.55;
    s.rckCE = 35;
    s.ACRiferimento = 0.55;
    s.rckFinale = 45;
    s.Aggregato = "Naturale";
    s.dMax = 40;
    s.slumpCent = 12;
    s.FormResponse = "2,65";  // as Conferma hands it over in an Italian locale
}

TEST_F(DensityAnswer, FinalProportioning) {
    session::DesignState& s = state();
    readyForDensity(s);
    questions::case_21(rules::kRegoleMiscela);

    EXPECT_TRUE(shown("frmQuery22"));
    EXPECT_DOUBLE_EQ(s.mvAggregato, 2.65);
    // 45 on the curve goes to the class 45 + 4, whose ratio 0.51 governs:
    // the mix is the one of 0.51, 180 l of water and 353 kg of binder (not
    // the 327 kg of 0.55, whose strength the class needs not).
    EXPECT_EQ(s.rckFinale, 49);
    EXPECT_EQ(s.rck28, 49);
    EXPECT_DOUBLE_EQ(s.ACRiferimento, 0.51);
    EXPECT_EQ(s.qtAcqua, 180);
    EXPECT_EQ(s.ariaIntIng, 20);
    EXPECT_EQ(s.qtCemento, 353);
    EXPECT_EQ(s.qtLitAggregato, 686);
    EXPECT_EQ(s.qtAggregato, 1818);
    EXPECT_EQ(s.rck1, 24);  // 24.5 halves to even
    EXPECT_EQ(s.rck3, 27);
    EXPECT_EQ(s.rck7, 39);
    EXPECT_DOUBLE_EQ(s.kt, 0.6);
    EXPECT_EQ(s.ritiroStandard, 492);   // AC 0.5, q = 5.150
    EXPECT_EQ(s.maxRiscaldamento, 41);  // 300 × 353 / (1.1 × 2351)
    EXPECT_EQ(s.modTemp1gg5, 20);
    EXPECT_EQ(s.modTemp28gg5, 95);
    EXPECT_EQ(s.modTemp3gg35, 80);
    EXPECT_EQ(s.modTemp28gg35, 105);
    EXPECT_EQ(caption("lblMassaVolumica"), "Massa Volumica 2.65 kg/l");
    EXPECT_EQ(caption("lblQtAggregato"), "1818 kg/mc");
    EXPECT_EQ(caption("lblVolAggregato"), "686 l/mc");
    EXPECT_EQ(caption("lblAcqua"), "Acqua : 180 kg/mc");
    EXPECT_EQ(caption("lblVolCemento"), "Cemento : 353 kg/mc");
    EXPECT_EQ(caption("lblACMin"), "<==  (a/c)min  = 0.51");
    // The mix is finished: its lines leave the colour of a design in progress.
    EXPECT_NE(testing_support::pannelloDipinto().control("lblAcqua").foreColor, forms::coloreTestoPulsante);
}

// The required strength governs: the class keeps the ratio, and the mix is
// the one worked out at 0.55.
TEST_F(DensityAnswer, AClassThatKeepsTheRatioKeepsTheQuantities) {
    session::DesignState& s = state();
    readyForDensity(s);
    s.ACRcksel = 0.55;
    questions::case_21(rules::kRegoleMiscela);
    EXPECT_DOUBLE_EQ(s.ACRiferimento, 0.55);
    EXPECT_EQ(s.rckFinale, 34);  // 30 + 4
    EXPECT_EQ(s.qtAcqua, 180);
    EXPECT_EQ(s.qtCemento, 327);
    EXPECT_EQ(s.qtLitAggregato, 695);
    EXPECT_EQ(s.qtAggregato, 1842);
    EXPECT_EQ(caption("lblACMin"), "<==  (a/c)min  = 0.55");
    EXPECT_EQ(caption("lblRckFinale"), "Rck*: 30 N/mm²");
}

// As the program runs it: inside an event, with the wizard's undo.
TEST_F(DensityAnswer, MissingRowLeavesTheDesignAsItWas) {
    wizard::installaAnnullamento();
    session::DesignState& s = state();
    readyForDensity(s);
    sql("DELETE FROM tempScassero WHERE Temp = '31-37'");
    forms::app().runEvent([] { questions::case_21(rules::kRegoleMiscela); });
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("tempScassero"), std::string::npos) << messages()[0];
    EXPECT_NE(messages()[0].find("31-37"), std::string::npos) << messages()[0];
    EXPECT_DOUBLE_EQ(s.mvAggregato, 0);
    EXPECT_EQ(s.qtAcqua, 0);
    EXPECT_EQ(s.qtCemento, 0);
    EXPECT_EQ(s.rckFinale, 45);
    EXPECT_DOUBLE_EQ(s.ACRiferimento, 0.55);
    EXPECT_EQ(s.rck1, 0);
    EXPECT_EQ(s.maxRiscaldamento, 0);
    EXPECT_EQ(s.modTemp1gg5, 100);
}

}  // namespace
