#include "panel/panel_steps.h"
#include "questions/rule_results.h"
#include "rules/final_strength.h"
#include "rules/reference_lookup.h"
#include "rules/rounding.h"
#include "rules/rules_fixture.h"
#include "rules/strength_classes.h"

using namespace rules;

namespace {

using FinalStrength = RulesTest;

TEST_F(FinalStrength, StrengthOfTheCurveAtTheGoverningRatio) {
    struct Case {
        const char* name;
        bool plusFume;
        basic::Integer addition;
        bool air;
        double governing;
        const char* specimens;
        double kDelta;
        double strengthLimit;
        basic::Integer expected;
    };
    const Case cases[] = {
        // 40 × 1.3 = 52, then 52 + 1.3 rounds to 53.
        {"silica fume, no air", true, 4, false, 0.70, "Cubici", 3.5, 2, 53},
        // 40 × 1.3 × 0.8 = 41.6 cut to 41, then 42.
        {"silica fume, air", true, 4, true, 0.70, "Cubici", 3.5, 2, 42},
        {"air: 45 × 0.8", false, 0, true, 0.55, "Cubici", 3.5, 2, 36},
        {"air, silica fume: 58.5 × 0.8 cut", false, 4, true, 0.65, "Cubici", 3.5, 2, 46},
        {"silica fume: 58.5 rounds to 58", false, 4, false, 0.65, "Cubici", 3.5, 2, 58},
        {"plain", false, 0, false, 0.55, "Cubici", 3.5, 2, 45},
        {"first point at or above the ratio", false, 0, false, 0.555, "Cubici", 3.5, 2, 44},
        // Never below rckSel + kDelta = 33.5, rounded to 34.
        {"raised to the required strength", false, 0, false, 0.70, "Cubici", 3.5, 2, 34},
        // The required strength governs: exactly 34, or 33 / 0.8 for cylinders.
        {"required strength governs", false, 0, false, 0.55, "Cubici", 3.5, 0.55, 34},
        {"required strength governs, cylinders", false, 0, false, 0.55, "Cilindrici", 2.8, 0.55, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        session::DesignState& s = state();
        s.CenereOFumo = c.addition;
        s.additivoAerante = c.air;
        s.valRiduzioneAerante = c.air ? 20 : 0;
        s.ACRiferimento = c.governing;
        s.ACRcksel = c.strengthLimit;
        s.Cubici = c.specimens;
        s.kDelta = c.kDelta;
        s.rckSel = 30;
        if (c.plusFume) s.rckSel = 20;
        const basic::Integer rckFinale = c.plusFume
                                             ? rckFinaleVaporeDallaCurva(tables(), s, s.ACRiferimento)
                                             : rckFinaleDallaCurva(tables(), s, s.ACRiferimento, TaglioAria::tronca);
        EXPECT_EQ(rckFinale, c.expected);
    }
}

TEST_F(FinalStrength, NoCurvePointAtTheRatioStopsTheStep) {
    state().ACRiferimento = 0.85;
    state().rckFinale = 12;
    try {
        rckFinaleVaporeDallaCurva(tables(), state(), state().ACRiferimento);
        FAIL() << "no error";
    } catch (const DatoMancante& e) {
        EXPECT_NE(std::string(e.what()).find("tpCemento"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("coAcquaCemento >= 0.85"), std::string::npos) << e.what();
    }
    EXPECT_EQ(state().rckFinale, 12);
}

// The design of these cases: class limit 0.55 (rckCE 35), required strength
// 30 with kDelta 3.5 and its limit 0.66.
void steamDesign(session::DesignState& s) {
    s.Vapore = true;
    s.kDelta = 3.5;
    s.rckSel = 30;
    s.ACRcksel = 0.66;
    s.valClasseEsposizione = s.accValCE = 0.55;
    s.rckCE = 35;
}

TEST_F(FinalStrength, SteamCuredFinalStrength) {
    session::DesignState& s = state();
    steamDesign(s);
    questions::applica(s, calcolaRckFinale(tables(), s, kClassi));
    panel::mostraResistenzaFinale();
    // 45 at 0.55 rounds to the class 45 + 4; that class looks for 49: 0.51.
    EXPECT_EQ(s.rckFinale, 49);
    EXPECT_DOUBLE_EQ(s.ACRiferimento, 0.51);
    EXPECT_EQ(caption("lblACMin"), "<==  (a/c)min  = 0.51");
    EXPECT_EQ(caption("lblRckFinale"), "Rck*: 45 N/mm²");

    fresh();
    session::DesignState& nuovo = state();
    steamDesign(nuovo);
    nuovo.ACRcksel = 0.5;
    questions::applica(nuovo, calcolaRckFinale(tables(), nuovo, kClassi));
    panel::mostraResistenzaFinale();
    EXPECT_EQ(nuovo.rckFinale, 34);
    EXPECT_DOUBLE_EQ(nuovo.ACRiferimento, 0.5);
    EXPECT_EQ(caption("lblACMin"), "<==  (a/c)min  = 0.5");
    EXPECT_EQ(caption("lblRckFinale"), "Rck*: 30 N/mm²");
}

// After the flexural limit under steam curing the class's own ratio, lowered
// since the class was settled, governs (45 at 0.55 is within 5 of the
// class's 45 + margin): the final strength is the class's minimum in the
// design's figures, cube 45 or cylinder 35 of C35/45.
TEST_F(FinalStrength, SteamCuredFlexuralStrengthOfTheClassInTheDesignsFigures) {
    struct Case {
        const char* specimens;
        double kDelta;
        basic::Integer expected;
    };
    for (const Case& c : {Case{"Cubici", 3.5, 45}, Case{"Cilindrici", 2.8, 35}}) {
        SCOPED_TRACE(c.specimens);
        fresh();
        session::DesignState& s = state();
        steamDesign(s);
        s.Cubici = c.specimens;
        s.kDelta = c.kDelta;
        s.rckCE = 45;
        s.accValCE = 0.6;
        const DatiFinali finali = rckFinaleFlessioneVapore(tables(), s, kClassi);
        EXPECT_DOUBLE_EQ(finali.ACRiferimento, 0.55);
        EXPECT_EQ(finali.rckFinale, c.expected);
    }
}

// The finished design is never certified a class its mix does not reach
// at its ratio (on the fixture's 42.5 R curve, 100 − 100 × ratio): a class
// beyond the curve gives way to the highest class the curve reaches.
TEST_F(FinalStrength, CertifiedClassIsOneTheCurveReaches) {
    struct Case {
        const char* name;
        const char* specimens;
        double kDelta;
        bool air;
        double ratio;
        basic::Integer rckFinale, expected;
    };
    const Case cases[] = {
        {"45 + 3,5 within the 49 at 0,51", "Cubici", 3.5, false, 0.51, 49, 49},
        // 45 at 0,55: 45 + 3,5 is beyond it, 40 + 3,5 is not.
        {"Rck 45 beyond the 45 at 0,55", "Cubici", 3.5, false, 0.55, 49, 44},
        // 0,8 × 45 = 36: C40/50 and C35/45 (37,8) beyond, C32/40 within.
        {"fck 40 beyond the cylinder 36", "Cilindrici", 2.8, false, 0.55, 43, 35},
        {"C32/40 within the cylinder 40 stays", "Cilindrici", 2.8, false, 0.5, 35, 35},
        // 0,8 × 70 = 56: C60/75 beyond; 70 and 65 have no cylinder class
        // and are passed over; C50/60 within.
        {"fck 60 beyond the cylinder 56", "Cilindrici", 2.8, false, 0.3, 63, 53},
        // 55 at 0,45 less 20 % for air: 44.
        {"air: Rck 45 beyond 44", "Cubici", 3.5, true, 0.45, 49, 44},
        {"no curve point at the ratio", "Cubici", 3.5, false, 2, 49, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        session::DesignState& s = state();
        s.Cubici = c.specimens;
        s.kDelta = c.kDelta;
        s.additivoAerante = c.air;
        s.valRiduzioneAerante = c.air ? 20 : 0;
        s.ACRiferimento = c.ratio;
        s.rckFinale = c.rckFinale;
        EXPECT_EQ(classeRaggiunta(tables(), s, {s.rckFinale, s.ACRiferimento}, kClassi), c.expected);
    }
}

}  // namespace

// The look-ups of a class and its margin may round away up to 1 N/mm²: a
// class whose strength with the margin lies up to 1 above the curve stays,
// one just beyond gives way (curve points of a cement of its own).
TEST_F(FinalStrength, CertifiedClassAllowsTheLookUpsRounding) {
    struct Case {
        const char* name;
        const char* specimens;
        double kDelta, ratio;
        basic::Integer rckFinale, expected;
    };
    const Case cases[] = {
        // 45 + 3,5 = 48,5 against 47,5 + 1.
        {"Rck 45 at the edge of the allowance", "Cubici", 3.5, 0.40, 49, 49},
        // 48,5 against 47,4 + 1: down to 40 + 4.
        {"Rck 45 just beyond it", "Cubici", 3.5, 0.41, 49, 44},
        // 35 + 2,8 = 37,8 against 0,8 × 46,2 + 1 = 37,96.
        {"C35/45 within it", "Cilindrici", 2.8, 0.42, 38, 38},
        // 37,8 against 0,8 × 45,6 + 1 = 37,48: down to C32/40, 32 + 3.
        {"C35/45 beyond it", "Cilindrici", 2.8, 0.43, 38, 35},
    };
    sql("INSERT INTO tpCemento VALUES ('GEN', 'PROVA', 28, 0.40, 47.5), ('GEN', 'PROVA', 28, 0.41, 47.4), "
        "('GEN', 'PROVA', 28, 0.42, 46.2), ('GEN', 'PROVA', 28, 0.43, 45.6)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        session::DesignState& s = state();
        s.CemGen = "GEN";
        s.codCemento = "PROVA";
        s.Cubici = c.specimens;
        s.kDelta = c.kDelta;
        EXPECT_EQ(classeRaggiunta(tables(), s, {c.rckFinale, c.ratio}, kClassi), c.expected);
    }
}
