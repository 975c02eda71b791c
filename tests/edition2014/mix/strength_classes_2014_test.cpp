#include "edition2014/mix/strength_classes.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "mix_2014_fixture.h"

namespace {

using edition2014::kClassi2014;

TEST(ConvRFck2014, KnowsTheEarlierPairsAndNothingElse) {
    struct Case {
        double valore;
        basic::Integer tipo;
        double atteso;
    } cases[] = {{70, 1, 55}, {90, 1, 75}, {67, 1, 55}, {75, 2, 90}, {55, 2, 67},
                 {30, 2, 37}, {65, 1, 0},  {80, 1, 0},  {37, 3, 0},  {33, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(rules::ConvRFck(c.valore, c.tipo, kClassi2014), c.atteso) << c.valore << " tipo " << c.tipo;
}

TEST(ListaClassi2014, UniElevenHundredFourHasNoClass37) {
    using Classi = std::vector<basic::Integer>;
    auto lista = [](basic::Integer norma, bool con115) {
        const auto classi = rules::listaClassi(kClassi2014, norma, con115);
        return Classi(classi.begin(), classi.end());
    };
    EXPECT_EQ(lista(1, true),
              (Classi{15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105, 115}));
    EXPECT_EQ(lista(2, false), (Classi{15, 20, 25, 30, 37, 45, 50, 55, 60, 67, 75, 85, 95, 105}));
}

// Over the lists of both editions and both standards, with and without
// 115: rounding up gives the smallest class from the second on at or above
// the value (the last beyond them all), never the first; rounding down the
// largest class at or below it (the first below the second class).
TEST(ListaClassi2014, RoundingStaysOnTheListAndUpNeverGivesTheFirstClass) {
    for (const rules::ClassiEdizione* classi : {&rules::kClassi, &kClassi2014}) {
        for (const basic::Integer norma : {1, 2}) {
            for (const bool con115 : {true, false}) {
                const std::span<const basic::Integer> lista = rules::listaClassi(*classi, norma, con115);
                for (basic::Integer valore = 1; valore <= 130; ++valore) {
                    SCOPED_TRACE(std::to_string(norma) + (con115 ? " con 115, " : " senza 115, ") +
                                 std::to_string(valore));
                    const auto su =
                        std::find(lista.begin(), lista.end(), rules::arrotondaClasse(valore, lista, rules::Verso::su));
                    ASSERT_NE(su, lista.end());
                    EXPECT_NE(su, lista.begin());
                    EXPECT_TRUE(su + 1 == lista.end() || *su >= valore);
                    EXPECT_TRUE(su - 1 == lista.begin() || *(su - 1) < valore);
                    const auto giu =
                        std::find(lista.begin(), lista.end(), rules::arrotondaClasse(valore, lista, rules::Verso::giu));
                    ASSERT_NE(giu, lista.end());
                    EXPECT_TRUE(giu == lista.begin() || *giu <= valore);
                    EXPECT_TRUE(giu + 1 == lista.end() || *(giu + 1) > valore);
                }
            }
        }
    }
}

class CorreggiDatiFinali2014 : public Mix2014Test {
protected:
    // This edition's class rounding of the design's final data.
    static rules::DatiFinali corretti() {
        return rules::CorreggiDatiFinali(tables(), state(), {state().rckFinale, state().ACRiferimento}, kClassi2014);
    }
};

// Each case starts from a ratio that neither the required strength nor the
// exposure class governs, so a class with a curve point takes its ratio.
TEST_F(CorreggiDatiFinali2014, RoundsToAClassAndTakesItsRatio) {
    struct Case {
        const char* nome;
        const char* cubici;
        basic::Integer norma;
        double kDelta;
        bool aria;
        const char* cemento;
        double ceiling;
        basic::Integer rckFinale;
        basic::Integer attesoRck;
        double attesoAC;
    } cases[] = {
        // 38 − 4 = 34 rounds up to 35; the curve is asked 35 + 4.
        {"cubi UNI 11104", "Cubici", 1, 3.5, false, "42.5 R", 2, 38, 39, 0.61},
        {"cubi UNI EN 206", "Cubici", 2, 3.5, false, "42.5 R", 2, 38, 41, 0.59},
        // Above the largest class: 115 + m; no curve point under the ceiling.
        {"oltre 115", "Cubici", 1, 3.5, false, "42.5 R", 0.5, 130, 119, 0.5},
        // Air with a 15 % loss: 35 and 4 look up 41 with margin 5.
        {"aria", "Cubici", 1, 3.5, true, "42.5 R", 2, 38, 39, 0.54},
        // Cylinders: m = rounded(3.5) = 4; class 50 gives 40 + rounded(2.8).
        {"cilindri", "Cilindrici", 1, 2.8, false, "42.5 R", 2, 52, 43, 0.46},
        // No curve point: the class below. Cubes: 44 − 4 − 1 snaps down to 35.
        {"giu cubi", "Cubici", 1, 3.5, false, "32.5 R", 2, 44, 39, 2},
        // Cylinders: the class below 50, 45, in cylinder figures 35 + 3.
        {"giu cilindri", "Cilindrici", 1, 2.8, false, "32.5 R", 2, 52, 38, 2},
        // 72 − 4 = 68 goes up to 70, beyond the curve; the class below, 65,
        // has no cylinder value: the next class down that has one, 60, 50 + 3.
        {"giu cilindri senza coppia", "Cilindrici", 1, 2.8, false, "32.5 R", 2, 72, 53, 2},
        // Class 65 has no cylinder value: the next class up that has one (70).
        {"65 cilindri", "Cilindrici", 1, 2.8, false, "42.5 R", 0.3, 68, 58, 0.26},
    };
    for (const Case& c : cases) {
        session::DesignState& s = state();
        s.Cubici = c.cubici;
        s.TipoNorma = c.norma;
        s.kDelta = c.kDelta;
        s.additivoAerante = c.aria;
        s.valRiduzioneAerante = c.aria ? 15 : 0;
        s.codCemento = c.cemento;
        s.ACRiferimento = c.ceiling;
        s.ACRcksel = 0.9;
        s.valClasseEsposizione = 0.9;
        s.rckFinale = c.rckFinale;
        const rules::DatiFinali finali = corretti();
        EXPECT_EQ(finali.rckFinale, c.attesoRck) << c.nome;
        EXPECT_NEAR(finali.ACRiferimento, c.attesoAC, 1e-9) << c.nome;
    }
}

TEST_F(CorreggiDatiFinali2014, RequiredStrengthOrExposureClassKeepTheirRatio) {
    session::DesignState& s = state();
    s.kDelta = 3.5;
    s.rckSel = 30;
    s.rckFinale = 38;
    s.ACRiferimento = s.ACRcksel = 0.7;
    rules::DatiFinali finali = corretti();
    EXPECT_EQ(finali.rckFinale, 34);
    EXPECT_EQ(finali.ACRiferimento, 0.7);

    s.rckFinale = 38;
    s.ACRcksel = 0.9;
    s.ACRiferimento = s.valClasseEsposizione = s.accValCE = 0.7;
    s.rckCE = 30;
    finali = corretti();
    EXPECT_EQ(finali.rckFinale, 34);
    EXPECT_EQ(finali.ACRiferimento, 0.7);
}

// Cylinders ("Cylinder") in cylinder figures: the required fck 30 plus the
// cylinder margin 3, and the class C32/40 of XC4 plus 3 (44 − 4 = 40 is
// that class, and 35 − 5 <= 32 + 3), not the cube margin or cube strength.
TEST_F(CorreggiDatiFinali2014, WhatGovernsGivesACylinderDesignCylinderFigures) {
    struct Case {
        const char* nome;
        bool richiesta;
        basic::Integer atteso;
    };
    for (const Case& c : {Case{"richiesta", true, 33}, Case{"classe", false, 35}}) {
        session::DesignState& s = state();
        s.Cubici = "Cylinder";
        s.kDelta = 2.8;
        s.rckSel = 30;
        s.rckCE = 40;
        s.rckFinale = 44;
        s.ACRiferimento = s.valClasseEsposizione = s.accValCE = 0.7;
        s.ACRcksel = c.richiesta ? 0.7 : 0.9;
        const rules::DatiFinali finali = corretti();
        EXPECT_EQ(finali.rckFinale, c.atteso) << c.nome;
        EXPECT_EQ(finali.ACRiferimento, 0.7) << c.nome;
    }
}

TEST_F(CorreggiDatiFinali2014, ArrotondaConcemUsesTheListWithout115) {
    session::DesignState& s = state();
    s.kDelta = 3.5;
    s.TipoNorma = 1;
    s.rckFinale = 43;
    EXPECT_EQ(rules::arrotondaConcem(s, kClassi2014), 44);
    s.TipoNorma = 2;
    EXPECT_EQ(rules::arrotondaConcem(s, kClassi2014), 49);
    // Cylinders in their own figures: 35 − 3 = 32 is C32/40 and stays;
    // without the class 37, 30 goes up to C32/40 too.
    s.Cubici = "Cylinder";
    s.kDelta = 2.8;
    s.TipoNorma = 1;
    for (const basic::Integer rckFinale : {35, 33}) {
        s.rckFinale = rckFinale;
        EXPECT_EQ(rules::arrotondaConcem(s, kClassi2014), 35) << rckFinale;
    }
}

TEST_F(CorreggiDatiFinali2014, RipristinaAcRckSelScalesTheMarginForAirInCubeUnits) {
    session::DesignState& s = state();
    // Cubes without air: strength 30 and margin 4 reach 34 on 42.5 R.
    s.rckSel = 30;
    s.kDelta = 3.5;
    rules::LimitiRipristinati limiti = edition2014::RipristinaAcRckSel(tables(), s);
    EXPECT_NEAR(limiti.ACRcksel, (kOffset425R - 34) / 100, 1e-9);
    // No steam limit of this design: none is restored.
    EXPECT_EQ(limiti.ACRiferimentoVap, 2);

    // Cylinders, 15 % air, fly ash 1: 29 / 0.8 = 36.25 with margin 4 on 42.5 N.
    s.Cubici = "Cilindrici";
    s.rckSel = 25;
    s.kDelta = 2.8;
    s.valRiduzioneAerante = 15;
    s.CenereOFumo = 1;
    s.acVapOri = 0.5;  // kept from another design: no limit of this one
    limiti = edition2014::RipristinaAcRckSel(tables(), s);
    EXPECT_NEAR(limiti.ACRcksel, (kOffset425N - 40) / 100, 1e-9);
    EXPECT_EQ(limiti.ACRiferimentoVap, 2);
}

}  // namespace
