// The summary sheet from the rows of stampa and the figures the program
// gives each row, laid out as given.

#include <gtest/gtest.h>

#include "document_text.h"
#include "platform/basic/numbers.h"
#include "platform/reports/summary_sheet.h"

namespace reporttest {

namespace {

class SummarySheet : public ::testing::Test {
protected:
    void SetUp() override { basic::setDecimalSeparator(','); }
    void TearDown() override { basic::setDecimalSeparator('.'); }

    // The sheet of the rows, cifre holding the figures of each row.
    static reports::Document sheet(const std::vector<reports::RigaRiepilogo>& righe,
                                   const std::vector<reports::CifreRiepilogo>& cifre) {
        return reports::summarySheet(righe, {"05/03/2025"}, cifre);
    }
};

// A row of the design named so, its other columns NULL.
reports::RigaRiepilogo riga(const std::string& nome) {
    reports::RigaRiepilogo r;
    r.NOMEMIX = nome;
    return r;
}

TEST_F(SummarySheet, ShowsTheDesignRowWithItsUnits) {
    reports::RigaRiepilogo r = riga("PONTE");
    r.tipoNorma = "UNI EN 206";
    r.classeEsposizione = "XC4+XF3";
    r.codCompostiScelti = "Acqua normale\rSolfati: 601- 3000 mg/l";
    r.rckRichiesta = 37;
    r.tipoClasseCemento = "CEM II/A-L 42.5 R";
    r.cemento = 429;
    r.acqua = 210;
    r.rapportoAC = "0,49";
    r.aria = 4.5;
    r.controlloTipo = "A";
    r.kDelta = "3,5";
    r.resistenzaFlessioneRic = "non richiesta";
    r.fluidificanti = "PL 0.36 ";
    r.valfluidificante = 0.36;
    r.aerante = " Aerante ";
    r.fck = 30;
    r.prestagionatura = " ";
    r.giorniScassero = 0;
    r.tipoCenere = 1;
    r.dmax = "20mm";
    r.massaVolumica = "2.65";
    r.tempoTrasporto = "31-45";
    r.temperaturaTrasporto = "31 - 37";
    r.ritiroStandard = 386;
    r.maxRiscaldamento = 0;
    // The binder of 429 kg with fly ash, the limits of XC4+XF3 (those of XF3
    // under UNI 11104), the air entrainer and the water reducer dosed at
    // 0,36 % of the cement.
    reports::CifreRiepilogo cifre;
    cifre.legante = {375, 54, "CV"};
    cifre.limiti = {0.5, 30};
    cifre.additivi = {{"Aerante", "", std::nullopt, std::nullopt, ""},
                      {"Fluidificante", "PL 0.36", 0.36, 1.35, "riduzione d'acqua 7 %"}};
    const reports::Document document = sheet({r}, {cifre});
    ASSERT_EQ(document.pages.size(), 1u);
    const reports::Page& page = document.pages[0];
    EXPECT_TRUE(contiene(page, "Mix Design: PONTE"));
    EXPECT_EQ(document.title, "Informazioni Riepilogative - PONTE");
    EXPECT_EQ(valoreDi(page, "Data"), "05/03/2025");
    EXPECT_EQ(valoreDi(page, "Norma di riferimento"), "UNI EN 206");
    EXPECT_EQ(valoreDi(page, "Classe di esposizione"), "XC4+XF3");
    EXPECT_EQ(valoreDi(page, "Rapporto acqua/cemento massimo della classe"), "0,5");
    EXPECT_EQ(valoreDi(page, "Resistenza minima della classe (Rck)"), "30 N/mm²");
    EXPECT_EQ(valoreDi(page, "Agenti aggressivi"), "Acqua normale\nSolfati: 601- 3000 mg/l");
    EXPECT_EQ(valoreDi(page, "Resistenza caratteristica richiesta Rck"), "37 N/mm²");
    EXPECT_EQ(valoreDi(page, "Controllo di accettazione"), "Tipo A");
    EXPECT_EQ(valoreDi(page, "Margine del controllo"), "3,5 N/mm²");
    EXPECT_EQ(valoreDi(page, "Resistenza a flessione richiesta"), "non richiesta");
    EXPECT_EQ(valoreDi(page, "Tempo di trasporto"), "31-45 min");
    EXPECT_EQ(valoreDi(page, "Temperatura durante il trasporto"), "31 - 37 °C");
    EXPECT_EQ(valoreDi(page, "Diametro massimo dell'aggregato (Dmax)"), "20 mm");
    // The binder as cement and addition on lines of their own.
    EXPECT_EQ(valoreDi(page, "Cemento CEM II/A-L 42.5 R"), "375 kg/m³");
    EXPECT_EQ(valoreDi(page, "Ceneri volanti"), "54 kg/m³");
    EXPECT_EQ(valoreDi(page, "Legante (cemento + aggiunta)"), "429 kg/m³");
    EXPECT_EQ(valoreDi(page, "Rapporto acqua/legante"), "0,49");
    EXPECT_EQ(valoreDi(page, "Aria inglobata o intrappolata"), "4,5 %");
    // Written under a point locale, shown in this session's notation.
    EXPECT_EQ(valoreDi(page, "Massa volumica media degli aggregati"), "2,65 kg/dm³");
    EXPECT_EQ(valoreDi(page, "Resistenza caratteristica cilindrica fck"), "30 N/mm²");
    EXPECT_EQ(valoreDi(page, "Ritiro standard"), "386 µm/m");
    // Admixtures with their doses in % of the cement and in kg, and what the
    // product saves; none given for the air entrainer.
    const auto tables = blocchi<reports::Table>(page);
    const reports::Table* admixtures = nullptr;
    for (const auto* t : tables)
        if (!t->header.empty() && t->header[0] == "Additivo") admixtures = t;
    ASSERT_NE(admixtures, nullptr);
    EXPECT_EQ(admixtures->header[2], "% sul cemento");
    ASSERT_EQ(admixtures->rows.size(), 2u);
    EXPECT_EQ(admixtures->rows[0], (std::vector<std::string>{"Aerante", "", "—", "—", ""}));
    EXPECT_EQ(admixtures->rows[1],
              (std::vector<std::string>{"Fluidificante", "PL 0.36", "0,36", "1,35", "riduzione d'acqua 7 %"}));
    // Parts the design does not have are left out.
    EXPECT_FALSE(contiene(page, "Maturazione a vapore"));
    EXPECT_FALSE(contiene(page, "Disarmo"));
    EXPECT_EQ(valoreDi(page, "Resistenza a flessione"), "");
    EXPECT_EQ(valoreDi(page, "Innalzamento massimo di temperatura"), "");
}

// The mean strengths in time as given, in a table whose heading names
// their kind: cube strengths Rcm, or cylinder strengths fcm, whatever the
// row calls its specimens.
TEST_F(SummarySheet, StrengthsInTheTemperatureBandsAreStrengthsOfOneKind) {
    using Rows = std::vector<std::vector<std::string>>;
    struct Case {
        const char* provini;
        bool cilindrici;
        reports::ResistenzeMedie resistenze;
        const char* heading;
        Rows rows;
    };
    const Case cases[] = {
        {"Cubici",
         false,
         {{20, 30, 38, 45}, {12, 22, 32, 41}, {28, 37, 43, 45}},
         "Resistenza media cubica Rcm (N/mm²)",
         Rows{{"a 20 °C", "20", "30", "38", "45"},
              {"a 5-9 °C", "12", "22", "32", "41"},
              {"a 31-37 °C", "28", "37", "43", "45"}}},
        {"Cylinder",
         true,
         {{16, 24, 30, 45}, {10, 18, 25, 41}, {23, 30, 34, 45}},
         "Resistenza media cilindrica fcm (N/mm²)",
         Rows{{"a 20 °C", "16", "24", "30", "45"},
              {"a 5-9 °C", "10", "18", "25", "41"},
              {"a 31-37 °C", "23", "30", "34", "45"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.provini);
        reports::RigaRiepilogo r = riga("T");
        r.provini = c.provini;
        r.rck1 = 20, r.rck3 = 30, r.rck7 = 38, r.rck28 = 45;
        r.modTemp1gg5 = 61, r.modTemp3gg5 = 75, r.modTemp7gg5 = 83, r.modTemp28gg5 = 91;
        r.modTemp1gg35 = 142, r.modTemp3gg35 = 123, r.modTemp7gg35 = 114, r.modTemp28gg35 = 100;
        reports::CifreRiepilogo cifre;
        cifre.cilindrici = c.cilindrici;
        cifre.resistenze = c.resistenze;
        const reports::Document document = sheet({r}, {cifre});
        Rows rows;
        for (const auto* t : blocchi<reports::Table>(document.pages.at(0)))
            if (!t->header.empty() && t->header[0] == c.heading) rows = t->rows;
        EXPECT_EQ(rows, c.rows);
        // The developments of the bands beside them, as the row holds them.
        EXPECT_TRUE(contiene(document.pages.at(0), "A 5-9 °C e a 31-37 °C: la resistenza a 20 °C per lo sviluppo "
                                                   "nella fascia (61, 75, 83, 91 % e 142, 123, 114, 100 %)."));
    }
}

// The required strength is named by its kind, and the earlier edition's
// "Cylinder" prints as cylinders.
TEST_F(SummarySheet, RequiredStrengthOfCylindersIsFck) {
    reports::RigaRiepilogo r = riga("C");
    r.provini = "Cylinder";
    r.rckRichiesta = 32;
    r.rckFinale = "40";
    r.fck = 32;
    reports::CifreRiepilogo cilindri;
    cilindri.cilindrici = true;
    const reports::Document document = sheet({r}, {cilindri});
    const reports::Page& page = document.pages.at(0);
    EXPECT_EQ(valoreDi(page, "Resistenza caratteristica richiesta fck"), "32 N/mm²");
    EXPECT_EQ(valoreDi(page, "Resistenza caratteristica richiesta Rck"), "");
    EXPECT_EQ(valoreDi(page, "Provini"), "Cilindrici");
    EXPECT_EQ(valoreDi(page, "Resistenza caratteristica cubica Rck"), "40 N/mm²");
    EXPECT_EQ(valoreDi(page, "Resistenza caratteristica cilindrica fck"), "32 N/mm²");
}

// A class asked and not reached has a row of its own with the class asked:
// the exposure class's minimum (a cube strength, XC4 under UNI EN 206: 37)
// and the request, named by the kind of the design's strength.
TEST_F(SummarySheet, ClassesAskedAndNotReached) {
    struct Case {
        const char* name;
        bool cilindrici, minima, richiesta;    // the figures: which classes are not reached
        const char *esposizione, *resistenza;  // the rows' values, "" none
    };
    const Case cases[] = {
        {"the class's minimum", false, true, false, "Rck 37 N/mm²", ""},
        {"the cube strength asked", false, false, true, "", "Rck 32 N/mm²"},
        {"both reached", false, false, false, "", ""},
        {"the fck asked", true, false, true, "", "fck 32 N/mm²"},
        {"both, for cylinders", true, true, true, "Rck 37 N/mm²", "fck 32 N/mm²"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports::RigaRiepilogo r = riga("C");
        r.provini = c.cilindrici ? "Cilindrici" : "Cubici";
        r.tipoNorma = "UNI EN 206";
        r.classeEsposizione = "XC4";
        r.rckRichiesta = 32;
        r.rckFinale = "30";
        r.fck = 24;
        reports::CifreRiepilogo cifre;
        cifre.limiti = {0.5, 37};
        cifre.cilindrici = c.cilindrici;
        cifre.minimaNonRaggiunta = c.minima;
        cifre.richiestaNonRaggiunta = c.richiesta;
        const reports::Document document = sheet({r}, {cifre});
        const reports::Page& page = document.pages.at(0);
        EXPECT_EQ(valoreDi(page, "Resistenza minima della classe di esposizione non raggiunta"), c.esposizione);
        EXPECT_EQ(valoreDi(page, "Resistenza richiesta ai fini statici non raggiunta"), c.resistenza);
    }
}

TEST_F(SummarySheet, SteamCuringAndStrippingWhenTheDesignHasThem) {
    reports::RigaRiepilogo r = riga("VAPORE");
    r.provini = "Cubici";
    r.prestagionatura = "3 ore";
    r.rcmv18sel = 15, r.rcmv1sel = 0, r.rcmv3sel = 0, r.rcmv7sel = 0, r.rcmv28sel = 0;
    r.rcmv18 = 14, r.rcmv1 = 20, r.rcmv3 = 30, r.rcmv7 = 35, r.rcmv28 = 40;
    r.giorniScassero = 3;
    r.rckScassero = 20;
    r.temperaturaScassero = "11-17";
    const reports::Document document = sheet({r}, {reports::CifreRiepilogo{}});
    const reports::Page& page = document.pages.at(0);
    EXPECT_TRUE(contiene(page, "Maturazione a vapore"));
    EXPECT_EQ(valoreDi(page, "Prestagionatura"), "3 ore");
    const reports::Table* steam = nullptr;
    for (const auto* t : blocchi<reports::Table>(page))
        if (!t->header.empty() && t->header[0] == "Resistenza cubica (N/mm²)") steam = t;
    ASSERT_NE(steam, nullptr);
    // No requirement at an age is none, not 0.
    EXPECT_EQ(steam->rows, (std::vector<std::vector<std::string>>{{"Richiesta", "15", "—", "—", "—", "—"},
                                                                  {"Prevista", "14", "20", "30", "35", "40"}}));
    EXPECT_EQ(valoreDi(page, "Resistenza cubica richiesta al disarmo"), "20 N/mm²");
    EXPECT_EQ(valoreDi(page, "Temperatura di maturazione"), "11-17 °C");
    EXPECT_EQ(valoreDi(page, "Giorni al disarmo"), "3 giorni");
}

TEST_F(SummarySheet, OneSheetPerRowAndNoneWithoutRows) {
    EXPECT_TRUE(sheet({}, {}).pages.empty());
    const reports::Document document =
        sheet({riga("A"), riga("")}, {reports::CifreRiepilogo{}, reports::CifreRiepilogo{}});
    ASSERT_EQ(document.pages.size(), 2u);
    EXPECT_TRUE(contiene(document.pages[0], "Mix Design: A"));
}

}  // namespace
}  // namespace reporttest
