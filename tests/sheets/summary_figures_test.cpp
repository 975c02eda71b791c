// The figures the program gathers for each row of the summary sheet: what
// its rules make of the row's binder, exposure class, specimens,
// admixtures, curves and certified strengths.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "figures_fixture.h"
#include "platform/reports/admixture_rows.h"
#include "platform/reports/summary_row.h"
#include "platform/reports/summary_sheet.h"
#include "sheets/summary_figures.h"

namespace figurestest {
namespace {

class SummaryFigures : public FiguresTest {
protected:
    // The figures of the one row.
    static reports::CifreRiepilogo cifre(const reports::RigaRiepilogo& riga) {
        const std::vector<reports::CifreRiepilogo> tutte = sheets::cifreRiepilogo({riga});
        EXPECT_EQ(tutte.size(), 1u);
        return tutte.at(0);
    }
};

// A row with the binder (cemento) and its addition (tipoCenere).
reports::RigaRiepilogo legante(long long cemento, long long tipoCenere) {
    reports::RigaRiepilogo r;
    r.cemento = cemento;
    r.tipoCenere = tipoCenere;
    return r;
}

// The binder of the row (cemento) as cement and the addition of tipoCenere:
// the cement's share cut to whole kg, the addition the rest.
TEST_F(SummaryFigures, TheBinderSplitByItsAddition) {
    struct Case {
        int cemento, tipoCenere;
        reports::Legante legante;
    };
    const Case cases[] = {
        {429, 1, {375, 54, "CV"}},  // 429 × 0,875 = 375,4
        {400, 2, {310, 90, "CV"}},  // 400 × 0,775 = 310
        {400, 3, {360, 40, "FS"}},  // 400 × 0,9 = 360
        {400, 4, {360, 40, "FS"}}, {380, 0, {380, 0, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipoCenere);
        const reports::Legante diviso = cifre(legante(c.cemento, c.tipoCenere)).legante;
        EXPECT_EQ(diviso.cemento, c.legante.cemento);
        EXPECT_EQ(diviso.aggiunta, c.legante.aggiunta);
        EXPECT_EQ(diviso.codice, c.legante.codice);
    }
}

// The limits of the row's exposure class under the standard it names, by
// its name or (as the earlier edition writes it) its number; none without
// a class or a standard. A combined class takes those of UNI 11104 under
// either standard: a freeze-thaw pair those of its freeze-thaw class.
TEST_F(SummaryFigures, TheLimitsOfTheClassUnderTheRowsStandard) {
    struct Case {
        const char *classe, *norma;
        double rapportoAC, rckMinima;
    };
    const Case cases[] = {
        {"XC1", "UNI EN 206", 0.65, 25},
        {"XC1", "2", 0.65, 25},
        {"XC1", "UNI 11104", 0.6, 30},
        {"XC1", "1", 0.6, 30},
        {"XC1", "", 0, 0},
        {"", "UNI EN 206", 0, 0},
        {"XC4+XF3", "UNI EN 206", 0.5, 30},
        {"XC2+XD1", "UNI EN 206", 0.55, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.norma);
        reports::RigaRiepilogo r;
        r.classeEsposizione = c.classe;
        r.tipoNorma = c.norma;
        const reports::LimitiClasse limiti = cifre(r).limiti;
        EXPECT_EQ(limiti.rapportoAC, c.rapportoAC);
        EXPECT_EQ(limiti.rckMinima, c.rckMinima);
    }
}

// One line per product: the retarding superplasticiser chosen against the
// slump loss is kept as water reducer and retarder alike, the plain
// retarder only as retarder; each dose weighed on the cement, not on the
// binder: 0,36 % of the 375 kg of cement of 429 kg of binder with fly ash.
TEST_F(SummaryFigures, OneLinePerAdmixtureProduct) {
    using Rows = std::vector<std::vector<std::string>>;
    struct Case {
        int cemento, tipoCenere;
        const char *aerante, *fluidificanti, *ritardante, *valRitardante;
        double valfluidificante;
        Rows expected;
    };
    const Case cases[] = {
        {400, 0, " ", "SR 1.0 ", "SR 1.0 ", "0", 1.0,
         Rows{{"Superfluidificante ritardante", "SR 1.0", "1", "4",
               "riduzione d'acqua 15 %, della perdita di lavorabilità 45 %"}}},
        {400, 0, " ", " ", "R ", "0,36", 0, Rows{{"Ritardante", "R", "0,36", "1,44", ""}}},
        {400, 0, " ", "PL 0.36 ", "R ", "0,36", 0.36,
         Rows{{"Fluidificante", "PL 0.36", "0,36", "1,44", "riduzione d'acqua 7 %"},
              {"Ritardante", "R", "0,36", "1,44", ""}}},
        {429, 1, " Aerante ", "PL 0.36 ", " ", "0", 0.36,
         Rows{{"Aerante", "", "—", "—", ""}, {"Fluidificante", "PL 0.36", "0,36", "1,35", "riduzione d'acqua 7 %"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fluidificanti) + "/" + c.ritardante);
        reports::RigaRiepilogo r = legante(c.cemento, c.tipoCenere);
        r.aerante = c.aerante;
        r.fluidificanti = c.fluidificanti;
        r.valfluidificante = c.valfluidificante;
        r.ritardante = c.ritardante;
        r.valRitardante = c.valRitardante;
        const reports::CifreRiepilogo figure = cifre(r);
        EXPECT_EQ(reports::tabellaAdditivi(figure.additivi).rows, c.expected);
    }
}

// The temperature bands hold the development in % of the 20 °C strength:
// the strengths in them are the 20 °C one times the band's per cent, halves
// to even. Each row holds one kind of strength: a cylinder design takes
// the early strengths of the (cube) curves as cylinder strengths, 0.8 of
// them, beside its 28-day cylinder strength.
TEST_F(SummaryFigures, StrengthsInTheTemperatureBandsAreStrengthsOfOneKind) {
    using Ages = std::array<double, 4>;
    struct Case {
        const char* provini;
        bool cilindrici;
        Ages a20, a5, a35;
    };
    const Case cases[] = {
        // 20 × 0,61 = 12,2; 30 × 0,75 = 22,5; 38 × 0,83 = 31,54; 45 × 0,91 = 40,95
        // 20 × 1,42 = 28,4; 30 × 1,23 = 36,9; 38 × 1,14 = 43,32
        {"Cubici", false, {20, 30, 38, 45}, {12, 22, 32, 41}, {28, 37, 43, 45}},
        // 20, 30, 38 × 0,8 = 16, 24, 30,4 (30); 16 × 0,61 = 9,76; 24 × 0,75 = 18;
        // 30 × 0,83 = 24,9; 16 × 1,42 = 22,72; 24 × 1,23 = 29,52; 30 × 1,14 = 34,2
        {"Cilindrici", true, {16, 24, 30, 45}, {10, 18, 25, 41}, {23, 30, 34, 45}},
        {"Cylinder", true, {16, 24, 30, 45}, {10, 18, 25, 41}, {23, 30, 34, 45}},
        {"", false, {20, 30, 38, 45}, {12, 22, 32, 41}, {28, 37, 43, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.provini);
        reports::RigaRiepilogo r;
        r.provini = c.provini;
        r.rck1 = 20, r.rck3 = 30, r.rck7 = 38, r.rck28 = 45;
        r.modTemp1gg5 = 61, r.modTemp3gg5 = 75, r.modTemp7gg5 = 83, r.modTemp28gg5 = 91;
        r.modTemp1gg35 = 142, r.modTemp3gg35 = 123, r.modTemp7gg35 = 114, r.modTemp28gg35 = 100;
        const reports::CifreRiepilogo figure = cifre(r);
        EXPECT_EQ(figure.cilindrici, c.cilindrici);
        EXPECT_EQ(figure.resistenze.a20, c.a20);
        EXPECT_EQ(figure.resistenze.a5, c.a5);
        EXPECT_EQ(figure.resistenze.a35, c.a35);
    }
}

// The classes asked that the certified strength falls short of: the
// exposure class's minimum (a cube strength, XC4 under UNI EN 206: 37)
// against the certified cube class, the request against the certified
// strength of its kind. A row that certifies nothing judges nothing.
TEST_F(SummaryFigures, ClassesAskedAndNotReached) {
    struct Case {
        const char* name;
        const char* provini;
        const char* classe;
        int richiesta;
        const char* rck;  // "" none
        int fck;
        bool minima, richiestaNonRaggiunta;
    };
    const Case cases[] = {
        {"Rck 30 under the class", "Cubici", "XC4", 30, "30", 24, true, false},
        {"Rck 40 under the 45 asked", "Cubici", "XC1", 45, "40", 32, false, true},
        {"both reached", "Cubici", "XC4", 37, "37", 30, false, false},
        {"C30/37 under the fck 32 asked", "Cylinder", "XC4", 32, "37", 30, false, true},
        {"C28/35 under both", "Cilindrici", "XC4", 30, "35", 28, true, true},
        {"nothing certified", "Cubici", "XC4", 37, "", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports::RigaRiepilogo r;
        r.provini = c.provini;
        r.tipoNorma = "UNI EN 206";
        r.classeEsposizione = c.classe;
        r.rckRichiesta = c.richiesta;
        r.rckFinale = c.rck;
        r.fck = c.fck;
        const reports::CifreRiepilogo figure = cifre(r);
        EXPECT_EQ(figure.minimaNonRaggiunta, c.minima);
        EXPECT_EQ(figure.richiestaNonRaggiunta, c.richiestaNonRaggiunta);
    }
}

TEST_F(SummaryFigures, TheFiguresOfEachRowInTheirOrder) {
    EXPECT_TRUE(sheets::cifreRiepilogo({}).empty());
    const std::vector<reports::CifreRiepilogo> tutte = sheets::cifreRiepilogo({legante(400, 2), legante(380, 0)});
    ASSERT_EQ(tutte.size(), 2u);
    EXPECT_EQ(tutte[0].legante.cemento, 310);
    EXPECT_EQ(tutte[1].legante.cemento, 380);
}

}  // namespace
}  // namespace figurestest
