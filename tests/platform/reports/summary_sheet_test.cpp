// The summary sheet from the rows of stampa and the figures the program
// gives each row, laid out as given.

#include <gtest/gtest.h>

#include "document_text.h"
#include "platform/basic/numbers.h"
#include "platform/reports/summary_sheet.h"
#include "support/schema_database.h"

namespace reporttest {

using testing_support::SchemaDatabase;

namespace {

class SummarySheet : public ::testing::Test {
protected:
    void SetUp() override { basic::setDecimalSeparator(','); }
    void TearDown() override { basic::setDecimalSeparator('.'); }

    void riga(const std::string& columns, const db::Params& values) {
        std::string marks;
        for (std::size_t i = 0; i < values.size(); ++i) marks += i ? ",?" : "?";
        db_.connection().execute("INSERT INTO stampa (" + columns + ") VALUES (" + marks + ")", values);
    }
    // The sheet of the rows, cifre holding the figures of each row.
    reports::Document sheet(const std::vector<reports::CifreRiepilogo>& cifre) {
        return reports::summarySheet(db_.connection().query("SELECT * FROM stampa ORDER BY ID"), {"05/03/2025"}, cifre);
    }

    SchemaDatabase db_;
};

TEST_F(SummarySheet, ShowsTheDesignRowWithItsUnits) {
    riga("NOMEMIX,tipoNorma,classeEsposizione,codCompostiScelti,rckRichiesta,tipoClasseCemento,cemento,acqua,"
         "rapportoAC,aria,controlloTipo,kDelta,resistenzaFlessioneRic,fluidificanti,valfluidificante,"
         "valRidfluidificante,aerante,fck,prestagionatura,giorniScassero,tipoCenere,dmax,massaVolumica,"
         "tempoTrasporto,temperaturaTrasporto,ritiroStandard,maxRiscaldamento",
         {"PONTE",
          "UNI EN 206",
          "XC4+XF3",
          "Acqua normale\rSolfati: 601- 3000 mg/l",
          37,
          "CEM II/A-L 42.5 R",
          429,
          210,
          "0,49",
          4.5,
          "A",
          "3,5",
          "non richiesta",
          "PL 0.36 ",
          0.36,
          12.0,
          " Aerante ",
          30,
          " ",
          0,
          1,
          "20mm",
          "2.65",
          "31-45",
          "31 - 37",
          386,
          0});
    // The binder of 429 kg with fly ash, the limits of XC4+XF3 (those of XF3
    // under UNI 11104), the air entrainer and the water reducer dosed at
    // 0,36 % of the cement.
    reports::CifreRiepilogo cifre;
    cifre.legante = {375, 54, "CV"};
    cifre.limiti = {0.5, 30};
    cifre.additivi = {{"Aerante", "", std::nullopt, std::nullopt, ""},
                      {"Fluidificante", "PL 0.36", 0.36, 1.35, "riduzione d'acqua 7 %"}};
    const reports::Document document = sheet({cifre});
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
        db_.connection().execute("DELETE FROM stampa");
        riga("NOMEMIX,provini,rck1,rck3,rck7,rck28,modTemp1gg5,modTemp3gg5,modTemp7gg5,modTemp28gg5,modTemp1gg35,"
             "modTemp3gg35,modTemp7gg35,modTemp28gg35",
             {"T", c.provini, 20, 30, 38, 45, 61, 75, 83, 91, 142, 123, 114, 100});
        reports::CifreRiepilogo cifre;
        cifre.cilindrici = c.cilindrici;
        cifre.resistenze = c.resistenze;
        const reports::Document document = sheet({cifre});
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
    riga("NOMEMIX,provini,rckRichiesta,rckFinale,fck", {"C", "Cylinder", 32, "40", 32});
    reports::CifreRiepilogo cilindri;
    cilindri.cilindrici = true;
    const reports::Document document = sheet({cilindri});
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
        db_.connection().execute("DELETE FROM stampa");
        riga("NOMEMIX,provini,tipoNorma,classeEsposizione,rckRichiesta,rckFinale,fck",
             {"C", c.cilindrici ? "Cilindrici" : "Cubici", "UNI EN 206", "XC4", 32, "30", 24});
        reports::CifreRiepilogo cifre;
        cifre.limiti = {0.5, 37};
        cifre.cilindrici = c.cilindrici;
        cifre.minimaNonRaggiunta = c.minima;
        cifre.richiestaNonRaggiunta = c.richiesta;
        const reports::Document document = sheet({cifre});
        const reports::Page& page = document.pages.at(0);
        EXPECT_EQ(valoreDi(page, "Resistenza minima della classe di esposizione non raggiunta"), c.esposizione);
        EXPECT_EQ(valoreDi(page, "Resistenza richiesta ai fini statici non raggiunta"), c.resistenza);
    }
}

TEST_F(SummarySheet, SteamCuringAndStrippingWhenTheDesignHasThem) {
    riga("NOMEMIX,provini,prestagionatura,rcmv18sel,rcmv1sel,rcmv3sel,rcmv7sel,rcmv28sel,rcmv18,rcmv1,rcmv3,rcmv7,"
         "rcmv28,giorniScassero,rckScassero,temperaturaScassero",
         {"VAPORE", "Cubici", "3 ore", 15, 0, 0, 0, 0, 14, 20, 30, 35, 40, 3, 20, "11-17"});
    const reports::Document document = sheet({reports::CifreRiepilogo{}});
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
    EXPECT_TRUE(sheet({}).pages.empty());
    riga("NOMEMIX", {"A"});
    riga("NOMEMIX", {""});
    const reports::Document document = sheet({reports::CifreRiepilogo{}, reports::CifreRiepilogo{}});
    ASSERT_EQ(document.pages.size(), 2u);
    EXPECT_TRUE(contiene(document.pages[0], "Mix Design: A"));
}

}  // namespace
}  // namespace reporttest
