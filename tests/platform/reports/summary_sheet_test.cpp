// The summary sheet from the rows of stampa.

#include <gtest/gtest.h>

#include "document_text.h"
#include "platform/basic/numbers.h"
#include "platform/reports/summary_sheet.h"
#include "schema_rows.h"

namespace reporttest {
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
    reports::Document sheet() { return reports::summarySheet(db_.connection().query(reports::kQueryStampa)); }

    SchemaDatabase db_;
};

TEST_F(SummarySheet, ShowsTheDesignRowWithItsUnits) {
    riga("NOMEMIX,classeEsposizione,codCompostiScelti,rckRichiesta,tipoClasseCemento,cemento,acqua,rapportoAC,aria,"
         "controlloTipo,resistenzaFlessioneRic,fluidificanti,valRidfluidificante,aerante,fck,prestagionatura,"
         "giorniScassero,tipoCenere",
         {"PONTE", "XC4+XF3", "Acqua normale\rSolfati: 601- 3000 mg/l", 37, "CEM II/A-L 42.5 R", 380, 185, "0,45", 4.5,
          "A", "non richiesta", "PL 0.36 ", 12.0, " Aerante ", 30, " ", 0, 2});
    const reports::Document document = sheet();
    ASSERT_EQ(document.pages.size(), 1u);
    const reports::Page& page = document.pages[0];
    EXPECT_TRUE(contiene(page, "Mix Design: PONTE"));
    EXPECT_EQ(document.title, "Informazioni Riepilogative - PONTE");
    EXPECT_EQ(valoreDi(page, "Classe di esposizione"), "XC4+XF3");
    EXPECT_EQ(valoreDi(page, "Agenti aggressivi"), "Acqua normale\nSolfati: 601- 3000 mg/l");
    EXPECT_EQ(valoreDi(page, "Resistenza caratteristica richiesta Rck"), "37 N/mm²");
    EXPECT_EQ(valoreDi(page, "Controllo di accettazione"), "Tipo A");
    EXPECT_EQ(valoreDi(page, "Resistenza a flessione richiesta"), "non richiesta");
    EXPECT_EQ(valoreDi(page, "Dosaggio di cemento"), "380 kg/m³");
    EXPECT_EQ(valoreDi(page, "Aggiunta minerale"), "Ceneri volanti");
    EXPECT_EQ(valoreDi(page, "Rapporto acqua/cemento"), "0,45");
    EXPECT_EQ(valoreDi(page, "Aria inglobata o intrappolata"), "4,5 %");
    EXPECT_EQ(valoreDi(page, "Additivi"), "Aerante\nPL 0.36 (riduzione d'acqua 12 %)");
    EXPECT_EQ(valoreDi(page, "Resistenza caratteristica cilindrica fck"), "30 N/mm²");
    // Parts the design does not have are left out.
    EXPECT_FALSE(contiene(page, "Maturazione a vapore"));
    EXPECT_FALSE(contiene(page, "Disarmo"));
    EXPECT_EQ(valoreDi(page, "Resistenza a flessione"), "");
}

TEST_F(SummarySheet, SteamCuringAndStrippingWhenTheDesignHasThem) {
    riga("NOMEMIX,prestagionatura,rcmv18sel,rcmv18,giorniScassero,rckScassero,temperaturaScassero",
         {"VAPORE", "3 ore", 15, 14, 3, 20, "11-17"});
    const reports::Document document = sheet();
    const reports::Page& page = document.pages.at(0);
    EXPECT_TRUE(contiene(page, "Maturazione a vapore"));
    EXPECT_EQ(valoreDi(page, "Prestagionatura"), "3 ore");
    const auto tables = blocchi<reports::Table>(page);
    bool steamRow = false;
    for (const auto* table : tables)
        for (const auto& row : table->rows)
            if (row.size() == 6 && row[0] == "Richiesta" && row[1] == "15") steamRow = true;
    EXPECT_TRUE(steamRow);
    EXPECT_EQ(valoreDi(page, "Resistenza richiesta al disarmo"), "20 N/mm²");
    EXPECT_EQ(valoreDi(page, "Temperatura"), "11-17 °C");
}

TEST_F(SummarySheet, OneSheetPerRowAndNoneWithoutRows) {
    EXPECT_TRUE(sheet().pages.empty());
    riga("NOMEMIX", {"A"});
    riga("NOMEMIX", {""});
    const reports::Document document = sheet();
    ASSERT_EQ(document.pages.size(), 2u);
    EXPECT_TRUE(contiene(document.pages[0], "Mix Design: A"));
}

} // namespace
} // namespace reporttest
