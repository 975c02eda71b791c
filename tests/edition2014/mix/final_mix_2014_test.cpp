#include "edition2014/mix/final_mix.h"

#include "edition2014/mix/mix_water.h"
#include "edition2014/questions/workability/workability_2014.h"
#include "mix_2014_fixture.h"
#include "panel/panel_steps.h"
#include "questions/rule_results.h"
#include "questions/workability/aggregate_answers.h"
#include "rules/reference_lookup.h"

namespace {

class FinalMix2014 : public Mix2014Test {
protected:
    void SetUp() override {
        Mix2014Test::SetUp();
        session::DesignState& s = state();
        s.dMax = 20;
        s.slumpCent = 10;
        s.Aggregato = "Naturale";
        s.rckSel = 30;
        s.kDelta = 3.5;
        s.rckFinale = 40;
        s.ACRiferimento = 0.6;
        s.ACRcksel = 0.9;
        s.valClasseEsposizione = 0.9;
    }
    // The density answer with this edition's proportioning.
    static void answerDensity() { questions::case_21(edition2014::kRegoleMiscela2014); }
    // This edition's quantities at the governing ratio, kept in the design.
    static void ricalcola() {
        questions::applica(
            state(), rules::ricalcolaSfondoACA(tables(), state(), state().ACRiferimento, edition2014::kRigaAcqua2014));
    }
};

TEST_F(FinalMix2014, WaterComesFromTheRowOfTheExactMaximumSize) {
    state().dMax = 25;  // between the rows of 20 and 32
    EXPECT_THROW(ricalcola(), rules::DatoMancante);
    EXPECT_EQ(state().qtAcqua, 0);

    state().dMax = 32;
    ricalcola();
    EXPECT_EQ(state().qtAcqua, 190);  // slump 10: column slump3 of the 32 mm row
}

// The slump at mixing cuts the reduced loss to whole cm on the panel (the
// aggregate-type answer) as in the final mix: 12 + floor(7 × 0,5 = 3,5) =
// 15, column slump3 of the 20 mm row, 210 − 10 for natural aggregate = 200
// both times (the nearest whole cm, 16, would read slump4: 220 − 10 = 210).
TEST_F(FinalMix2014, SlumpLossCutToWholeCmOnThePanelAndInTheMix) {
    session::DesignState& s = state();
    s.slumpCent = 12;
    s.perdLavSlump = 7;
    s.ritardante = "SA 0.6";
    s.valRidPRitardante = 50;
    s.FormResponse = "1";
    edition2014::risposta19_x();
    EXPECT_EQ(s.qtAcqua, 200);
    EXPECT_EQ(caption("lblAcqua"), "Acqua : 200 kg/mc");
    EXPECT_EQ(s.qtAggregato, 0);  // no density yet

    s.FormResponse = "2.65";
    answerDensity();
    EXPECT_EQ(s.qtAcqua, 200);
    EXPECT_EQ(caption("lblAcqua"), "Acqua : 200 kg/mc");
}

TEST_F(FinalMix2014, WorksOutTheWholeMix) {
    session::DesignState& s = state();
    s.FormResponse = "2,65";
    answerDensity();
    EXPECT_TRUE(shown("frmQuery22"));
    EXPECT_EQ(s.mvAggregato, 2.65);
    // Without air and silica fume the curve leaves rckFinale at 40, which
    // the class rounding brings to 40 + 4 with the ratio of 44, 0.56: the
    // water 210 makes 375 kg of binder at that ratio (350 at the 0.6 that
    // 40 needs).
    EXPECT_EQ(s.rckFinale, 44);
    EXPECT_EQ(s.rck28, 44);
    EXPECT_NEAR(s.ACRiferimento, 0.56, 1e-9);
    EXPECT_EQ(s.qtAcqua, 210);
    EXPECT_EQ(s.ariaIntIng, 25);
    EXPECT_EQ(s.qtCemento, 375);
    EXPECT_EQ(s.qtLitAggregato, 644);
    EXPECT_EQ(s.qtAggregato, 1707);
    EXPECT_EQ(s.rck7, 35);  // 80 − 80 × 0.56
    EXPECT_EQ(s.rckFlessioneFinale, 4.64);
    EXPECT_EQ(s.rckTrazioneFinale, 2.78);
    EXPECT_EQ(s.ritiroStandard, 622);  // 650 + 0.552 × (600 − 650)
    EXPECT_EQ(s.maxRiscaldamento, 45);
    EXPECT_EQ(s.modTemp1gg5, 20);
    EXPECT_EQ(s.modTemp28gg35, 105);
    EXPECT_EQ(caption("lblVolCemento"), "Cemento : 375 kg/mc");
}

// Without air and silica fume this edition reads no strength off the curve:
// the final strength held, 36, is rounded to its class, 35 + 4, at the
// ratio held, though the curve gives 40 there (which would make 44).
TEST_F(FinalMix2014, WithoutAirOrSilicaFumeTheFinalStrengthHeldStands) {
    session::DesignState& s = state();
    s.rckFinale = 36;
    s.FormResponse = "2,65";
    answerDensity();
    EXPECT_EQ(s.rckFinale, 39);
    EXPECT_NEAR(s.ACRiferimento, 0.6, 1e-9);
}

TEST_F(FinalMix2014, BinderSplitOnThePanel) {
    session::DesignState& s = state();
    s.CenereOFumo = 2;
    s.ACRiferimento = 0.525;  // 210 / 0.525 = 400
    ricalcola();
    panel::mostraQuantita();
    EXPECT_EQ(s.qtCemento, 400);
    EXPECT_EQ(caption("lblVolCemento"), "Cemento : 310 kg/mc");
    EXPECT_EQ(caption("lblCV"), "CV = 90 kg/mc");
}

}  // namespace
