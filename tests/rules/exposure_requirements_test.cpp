#include "panel/panel_steps.h"
#include "questions/exposure/class_requirements.h"
#include "rules/exposure_requirements.h"
#include "rules/rules_fixture.h"

using namespace rules;

namespace {

using ExposureRequirements = RulesTest;

TEST_F(ExposureRequirements, ClassLimitOnTheCurveOfTheDesign) {
    struct Case {
        const char* cls;
        basic::Integer norma;
        const char* specimens;
        double kDelta;
        bool air;
        basic::Integer addition;
        double ceiling;
        basic::Integer rckCE, classStrength;
        double classLimit;
        basic::Integer rckSel;
        double strengthLimit;
    };
    const Case cases[] = {
        // XC4 cubes: class strength 40, margin 4, looks for 44; the required 30 for 34.
        {"XC4", 1, "Cubici", 3.5, false, 0, 2, 40, 40, 0.56, 30, 0.66},
        // With air: 50 and the margin 5 look for 55; the required 30 becomes 38, for 42.
        {"XC4", 1, "Cubici", 3.5, true, 0, 2, 40, 50, 0.45, 30, 0.58},
        // Cylinders: margin 2.8 / 0.8 = 3.5 gives 4, also with air (4.375).
        {"XC4", 1, "Cilindrici", 2.8, false, 0, 2, 40, 40, 0.56, 25, 0.65},
        {"XC4", 1, "Cilindrici", 2.8, true, 0, 2, 40, 50, 0.46, 25, 0.57},
        // X0 has no strength: the margin alone, capped by the caller's value.
        {"X0", 1, "Cubici", 3.5, false, 0, 2, 0, 0, 0.80, 30, 0.66},
        {"X0", 1, "Cubici", 3.5, false, 0, 0.5, 0, 0, 0.5, 30, 0.66},
        // Silica fume with 52.5 R: (45 + 4) / 1.3 looks for 38 on 52.5 R.
        {"XD3", 1, "Cubici", 3.5, false, 4, 2, 45, 45, 0.72, 30, 0.80},
        {"XC1", 2, "Cubici", 3.5, false, 0, 2, 25, 25, 0.71, 30, 0.66},
        // Above the whole curve the class takes its lowest ratio, not its
        // own: the 32.5 N curve of fly ash 20-25 % tops at 70 (0.20), and 56
        // with the margin intM(14 × 100 / 80 = 17.5) = 18 asks for 74.
        {"XS3", 1, "Cubici", 14, true, 2, 0.45, 45, 56, 0.2, 30, 0.38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls + std::string(" ") + c.specimens + (c.air ? " air" : ""));
        fresh();
        session::DesignState& s = state();
        s.classeEsposizione = c.cls;
        s.TipoNorma = c.norma;
        s.Cubici = c.specimens;
        s.kDelta = c.kDelta;
        s.additivoAerante = c.air;
        s.valRiduzioneAerante = c.air ? 20 : 0;
        s.CenereOFumo = c.addition;
        s.valClasseEsposizione = c.ceiling;
        s.rckSel = c.rckSel;
        const DatiClasse classe = calcolaDatiClasseEsp(tables(), s);
        EXPECT_EQ(classe.rckCE, c.rckCE);
        EXPECT_EQ(classe.valClasseEspRck, c.classStrength);
        EXPECT_DOUBLE_EQ(classe.accValCE, c.ceiling);
        EXPECT_DOUBLE_EQ(classe.valClasseEsposizione, c.classLimit);
        EXPECT_DOUBLE_EQ(RipristinaAcRckSel(tables(), s).ACRcksel, c.strengthLimit);
    }
}

TEST_F(ExposureRequirements, ShowsTheClassAndTheStrengthLimit) {
    session::DesignState& s = state();
    s.classeEsposizione = "XC4";
    s.valClasseEsposizione = 0.5;
    s.kDelta = 3.5;
    s.rckSel = 30;
    panel::mostraRequisitiClasse(questions::calcolaDatiClasseEsp(questions::kEsposizione));
    EXPECT_EQ(caption("lblClasseEsposizioneVal"), "XC4 ( a/c <= 0.5 ; Rck >= 40 MPa )");
    EXPECT_EQ(caption("lblACClasEspo"), "==> (a/c)2      = 0.5");
    EXPECT_EQ(caption("lblACRck28"), "==> (a/c)1      = 0.66");
}

TEST_F(ExposureRequirements, SteamLimitFollowsTheAirReduction) {
    struct Case {
        const char* name;
        bool steam;
        double acVapOri;
        bool air;
        basic::Integer addition;
        double steamLimit;
        const char* line;
    };
    const Case cases[] = {
        {"restored as computed", true, 0.5, false, 0, 0.5, "==> (a/c)5      = 0.5"},
        // 50 at 0.5, lowered for air to 40, raised back to 50, plus 4: 54.
        {"air", true, 0.5, true, 0, 0.46, "==> (a/c)5      = 0.46"},
        // 60 on 52.5 R lowered to 48, × 1.3 = 62, raised to 78, (78 + 4) / 1.3: 63.
        {"air, silica fume", true, 0.5, true, 4, 0.47, "==> (a/c)5      = 0.47"},
        // No steam limit to restore: none appears, whatever acVapOri holds.
        {"steam without a limit", true, 2, true, 0, 2, ""},
        {"no steam, a limit kept from an earlier design", false, 0.45, false, 0, 2, ""},
        {"no steam, air", false, 0, true, 0, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        session::DesignState& s = state();
        s.Vapore = c.steam;
        s.acVapOri = c.acVapOri;
        s.additivoAerante = c.air;
        s.valRiduzioneAerante = c.air ? 20 : 0;
        s.CenereOFumo = c.addition;
        s.kDelta = 3.5;
        s.rckSel = 30;
        s.rapACScassero = 0.5;
        const LimitiRipristinati limiti = RipristinaAcRckSel(tables(), s);
        panel::mostraRequisitiClasse(limiti.limiteVapore);
        EXPECT_DOUBLE_EQ(limiti.ACRiferimentoVap, c.steamLimit);
        EXPECT_EQ(caption("lblACVapore"), c.line);
    }
}

}  // namespace
