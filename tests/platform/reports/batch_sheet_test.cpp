// The batch sheet from the rows of dosaggi.

#include <gtest/gtest.h>

#include "document_text.h"
#include "platform/basic/numbers.h"
#include "platform/reports/batch_sheet.h"
#include "schema_rows.h"

namespace reporttest {
namespace {

TEST(BatchSheet, TitleMixAggregatesAndTotalFromTheirRows) {
    basic::setDecimalSeparator(',');
    SchemaDatabase db;
    db.connection().executeScript(
        "INSERT INTO Dosaggi (Titolo) VALUES ('Composizione con aggregati tal-quali  del Mix PONTE');"
        "INSERT INTO Dosaggi (Acqua,Cemento,aerante,ritardante,fluidificante,valFluidificante,accelerante,tpoCemento)"
        " VALUES (160,380,'aerante',' ','PL 0.36',0.36,' ','CEM I42.5 R');"
        "INSERT INTO dosaggi (codaggregato,deaggregato,dosaggioa,assorbimento,umidita,titoloAgg) VALUES "
        "('Codice','Nome','Dosaggio','Assorbimento %','Umidità %','Aggregati tal-quali');"
        "INSERT INTO dosaggi (codaggregato,deaggregato,dosaggioa,assorbimento,umidita) VALUES "
        "('SAB01','Sabbia','845','1,2','4');"
        "INSERT INTO dosaggi (codaggregato,deaggregato,dosaggioa,assorbimento,umidita) VALUES "
        "('GHI02','Ghiaietto','1010','0,8','');"
        "INSERT INTO dosaggi (qtAggreatoTot) VALUES (1855);");
    const reports::Document document = reports::batchSheet(db.connection().query(reports::kQueryDosaggi));
    basic::setDecimalSeparator('.');

    ASSERT_EQ(document.pages.size(), 1u);
    const reports::Page& page = document.pages[0];
    EXPECT_EQ(document.title, "Composizione con aggregati tal-quali  del Mix PONTE");
    EXPECT_EQ(valoreDi(page, "Cemento"), "CEM I42.5 R");
    EXPECT_EQ(valoreDi(page, "Acqua da aggiungere"), "160 l/m³");
    EXPECT_EQ(valoreDi(page, "Additivi"), "aerante\nPL 0.36 (dosaggio 0,36 %)");
    EXPECT_TRUE(contiene(page, "Aggregati tal-quali"));
    const auto tables = blocchi<reports::Table>(page);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[1]->header,
              (std::vector<std::string>{"Codice", "Nome", "Dosaggio (kg/m³)", "Assorbimento %", "Umidità %"}));
    ASSERT_EQ(tables[1]->rows.size(), 2u);
    EXPECT_EQ(tables[1]->rows[0], (std::vector<std::string>{"SAB01", "Sabbia", "845", "1,2", "4"}));
    EXPECT_TRUE(contiene(page, "Totale aggregati: 1855 kg/m³"));
}

} // namespace
} // namespace reporttest
