#include "panel/panel_steps.h"
#include "questions/rule_results.h"
#include "rules/mix_quantities.h"
#include "rules/reference_lookup.h"
#include "rules/rules_fixture.h"
#include "rules/slump_loss.h"

using namespace rules;

namespace {

class MixQuantities : public RulesTest {
protected:
    // The quantities at the governing ratio, kept in the design.
    static void ricalcola() {
        questions::applica(state(), ricalcolaSfondoACA(tables(), state(), state().ACRiferimento, kRigaAcqua));
    }
};

// Rows of the fixture (slump1..slump5): Dmax 20: 190..230; 32: 170..210;
// 40: 160..200.
TEST_F(MixQuantities, WaterOfTheSizeRowAndTheSlumpBand) {
    struct Case {
        double dMax;
        basic::Integer slumpCent, loss, retarder, correction;
        basic::Integer water;
    };
    const Case cases[] = {
        {31.5, 4, 0, 0, 0, 170},  // the row 32
        {32, 4, 0, 0, 0, 170},
        {20, 5, 0, 0, 0, 200},
        {20, 9, 0, 0, 0, 200},
        {20, 10, 0, 0, 0, 210},
        {20, 15, 0, 0, 0, 210},
        {20, 16, 0, 0, 0, 220},
        {20, 20, 0, 0, 0, 220},
        {20, 21, 0, 0, 0, 230},
        // A loss of 7 cut by half is 3.5, taken as 3: 15 stays in slump3.
        {20, 12, 7, 50, 0, 210},
        {20, 12, 4, 0, 0, 220},
        {40, 12, 0, 0, 10, 190},   // crushed aggregate
        {40, 12, 0, 0, -10, 170},  // natural aggregate
    };
    for (const Case& c : cases) {
        session::DesignState& s = state();
        s.dMax = c.dMax;
        s.slumpCent = c.slumpCent;
        s.perdLavSlump = c.loss;
        s.valRidPRitardante = c.retarder;
        s.varANatFrant = c.correction;
        s.ACRiferimento = 0.5;
        ricalcola();
        EXPECT_EQ(s.qtAcqua, c.water) << "Dmax " << c.dMax << " slump " << c.slumpCent << " + " << c.loss;
    }
}

TEST_F(MixQuantities, QuantitiesOfOneCubicMetre) {
    session::DesignState& s = state();
    s.dMax = 40;
    s.slumpCent = 12;  // 180 l of water, 2 % trapped air
    s.ACRiferimento = 0.5;
    s.mvAggregato = 2.65;
    ricalcola();
    panel::mostraQuantita();
    EXPECT_EQ(s.qtAcqua, 180);
    EXPECT_EQ(s.ariaIntIng, 20);
    EXPECT_EQ(s.qtCemento, 360);
    EXPECT_EQ(s.qtLitAggregato, 684);  // 1000 − (116.13 + 180 + 20)
    EXPECT_EQ(s.qtAggregato, 1813);
    EXPECT_EQ(caption("lblAria"), "Aria intrappolata 20 l/mc");
    EXPECT_EQ(caption("lblAcqua"), "Acqua : 180 kg/mc");
    EXPECT_EQ(caption("lblVolCemento"), "Cemento : 360 kg/mc");
    EXPECT_EQ(caption("lblVolAggregato"), "684 l/mc");
    EXPECT_EQ(caption("lblCV"), "");

    fresh();
    session::DesignState& conAria = state();
    conAria.dMax = 40;
    conAria.slumpCent = 12;
    conAria.ACRiferimento = 0.5;
    conAria.additivoAerante = true;  // 4.5 % entrained
    ricalcola();
    panel::mostraQuantita();
    EXPECT_EQ(conAria.ariaIntIng, 45);
    EXPECT_EQ(conAria.qtAggregato, 0);  // density not yet asked
    EXPECT_EQ(caption("lblAria"), "Aria inglobata 45 l/mc");
}

TEST_F(MixQuantities, WaterReducerSilicaFumeAndBinderSplit) {
    struct Case {
        basic::Integer addition;
        basic::Integer reducer;
        basic::Integer water;
        basic::Integer binder;
        const char* cementLine;
        const char* additionLine;
        double ratio = 0.5;
    };
    const Case cases[] = {
        {0, 0, 180, 360, "Cemento : 360 kg/mc", ""},
        // 180 l at 0.476: 378 kg of binder, 330.75 of them cement. The
        // addition is the rest (48), not a share of the binder rounded (47).
        {1, 0, 180, 378, "Cemento : 330 kg/mc", "CV = 48 kg/mc", 0.476},
        {1, 0, 180, 360, "Cemento : 315 kg/mc", "CV = 45 kg/mc"},
        {2, 0, 180, 360, "Cemento : 279 kg/mc", "CV = 81 kg/mc"},
        // The cement is cut to whole kg (340.2) and the addition is the rest.
        {3, 0, 189, 378, "Cemento : 340 kg/mc", "FS = 38 kg/mc"},
        {4, 0, 189, 378, "Cemento : 340 kg/mc", "FS = 38 kg/mc"},
        // 200 × 90 / 100 × 1.05 = 189.
        {3, 10, 189, 378, "Cemento : 340 kg/mc", "FS = 38 kg/mc"},
        {0, 10, 180, 360, "Cemento : 360 kg/mc", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("addition " + std::to_string(c.addition) + " reducer " + std::to_string(c.reducer));
        fresh();
        session::DesignState& s = state();
        s.dMax = 40;
        s.slumpCent = c.reducer ? 21 : 12;  // 200 l with the reducer, else 180
        s.CenereOFumo = c.addition;
        s.valAdditivo = c.reducer;
        s.ACRiferimento = c.ratio;
        ricalcola();
        panel::mostraQuantita();
        EXPECT_EQ(s.qtAcqua, c.water);
        EXPECT_EQ(s.qtCemento, c.binder);
        EXPECT_EQ(caption("lblVolCemento"), c.cementLine);
        EXPECT_EQ(caption("lblCV"), c.additionLine);
    }
}

TEST_F(MixQuantities, MissingOrEmptyReferenceValueLeavesTheQuantities) {
    struct Case {
        double dMax;
        basic::Integer slumpCent;
        const char* mentions;
    };
    const Case cases[] = {
        {70, 12, "Dmax >= 70"},  // above every row
        {63, 12, "slump3"},      // empty field
    };
    for (const Case& c : cases) {
        fresh();
        session::DesignState& s = state();
        s.dMax = c.dMax;
        s.slumpCent = c.slumpCent;
        s.ACRiferimento = 0.5;
        s.qtAcqua = 111;
        s.qtCemento = 222;
        try {
            ricalcola();
            ADD_FAILURE() << "no error for Dmax " << c.dMax;
        } catch (const DatoMancante& e) {
            EXPECT_NE(std::string(e.what()).find("acquaSlumpDmax"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
        EXPECT_EQ(s.qtAcqua, 111);
        EXPECT_EQ(s.qtCemento, 222);
    }
}

TEST_F(MixQuantities, SixteenBitLimits) {
    session::DesignState& s = state();
    // 330 l of water: 330 × 100 does not fit 16 bits, the water does.
    s.dMax = 10;
    s.slumpCent = 16;
    s.ACRiferimento = 0.5;
    ricalcola();
    EXPECT_EQ(s.qtAcqua, 330);
    EXPECT_EQ(s.qtCemento, 660);

    // A binder beyond 16 bits is an error, and nothing is kept.
    s.ACRiferimento = 0.001;
    EXPECT_THROW(ricalcola(), basic::OverflowError);
    EXPECT_EQ(s.qtCemento, 660);

    // A ratio of 0 divides nothing.
    s.ACRiferimento = 0;
    EXPECT_THROW(ricalcola(), basic::RuntimeError);
    EXPECT_EQ(s.qtCemento, 660);
}

TEST(MixingSlump, LossCutByTheRetarderIsTruncated) {
    EXPECT_EQ(slumpMiscelazione(12, 7, 50), 15);
    EXPECT_EQ(slumpMiscelazione(12, 4, 0), 16);
    EXPECT_EQ(slumpMiscelazione(3, 5, 100), 3);
}

// Air in % of the cubic metre and in litres: 10 l to the %, to the nearest
// litre with halves to even.
TEST(AirContent, PercentAndLitres) {
    EXPECT_EQ(ariaInPercento(15), 1.5);
    EXPECT_EQ(ariaInPercento(0), 0);
    EXPECT_EQ(ariaInLitri(1.5), 15);
    EXPECT_EQ(ariaInLitri(6), 60);
    EXPECT_EQ(ariaInLitri(0.25), 2);  // 2,5
    EXPECT_EQ(ariaInLitri(0.35), 4);  // 3,5
    for (basic::Integer litri = 0; litri <= 1000; ++litri) EXPECT_EQ(ariaInLitri(ariaInPercento(litri)), litri);
}

// An aggregate's dry mass from its saturated surface-dry mass m, which
// holds its absorption: m × 100 / (100 + absorption), halves to even.
TEST(DryMass, SaturatedSurfaceDryMassLessItsAbsorption) {
    struct Case {
        double ssa, assorbimento, secca;
    };
    const Case cases[] = {
        {287, 1.2, 284},                // 283,6
        {1308, 0.8, 1298},              // 1297,6
        {652, 0.7, 647},                // 647,47
        {500, 0, 500},     {3, 20, 2},  // 2,5: the even 2
        {7, 100, 4},                    // 3,5: the even 4
        {68, 8.8, 62},                  // 62,5: the even 62
    };
    for (const Case& c : cases) EXPECT_EQ(massaSecca(c.ssa, c.assorbimento), c.secca) << c.ssa << " " << c.assorbimento;
}

TEST_F(MixQuantities, SlumpLossOfFastHardeningCements) {
    struct Case {
        const char* type;
        const char* cls;
        basic::Integer added;
    };
    const Case cases[] = {
        {"CEM II/A-L", "52.5 R", 4}, {"CEM II/B-S", "42.5 N", 1}, {"CEM I", "52.5 N", 2},
        {"CEM I", "32.5 R", 0},      {"CEM III/A", "52.5 R", 0},  {"CEM II/A", "42.5 R", 2},
        {"CEM I ", "52.5 R", 0},     {"CEM II/C", "52.5 R", 0},   {"", "52.5 R", 0},
    };
    for (const Case& c : cases) {
        state().tpoCemento = c.type;
        state().codCemento = c.cls;
        state().perdLavSlump = 5;
        EXPECT_EQ(perdLavFun(state()), 5 + c.added) << c.type << " " << c.cls;
    }
}

}  // namespace
