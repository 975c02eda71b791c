// Table dosaggi through its storage unit: a sheet's rows in the order and
// with the fields the batch sheet's rows fill, read back as the sheet that
// was written, each sheet in place of every row of the one before, and a
// write that fails leaving that sheet whole.

#include "storage/batch_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/db_error.h"
#include "support/headless_application.h"
#include "support/schema_database.h"

namespace {

reports::FoglioDosaggi foglio(const std::string& titolo, long long acqua, basic::Integer totale) {
    return {titolo,
            {acqua, 350, false, false, "", 0, false, "CEM I42.5 R"},
            "Aggregati in s.s.a",
            {{"S4", "Sabbia", 666, "1,2", ""}},
            totale};
}

class BatchTable : public ::testing::Test {
protected:
    // Each row as the fields it fills, "|" between them.
    std::vector<std::string> righe() {
        std::vector<std::string> lines;
        for (db::Recordset r = database.connection().query("SELECT * FROM dosaggi ORDER BY ID"); !r.eof();
             r.moveNext()) {
            std::string line;
            for (const std::string& column : r.columns())
                if (column != "ID" && !r[column].isNull()) line += (line.empty() ? "" : "|") + r[column].toText();
            lines.push_back(line);
        }
        return lines;
    }

    const testing_support::DecimalSeparatorScope separator{','};
    testing_support::SchemaDatabase database;
    storage::TabellaDosaggi tabella{database.connection()};
};

// An admixture the mix has not is a blank; a mix row with no water to add
// and a total of no mass are rows of their sheet, gone with it. The sheet
// reads back as it was written.
TEST_F(BatchTable, EachSheetInPlaceOfEveryRowOfTheOneBefore) {
    EXPECT_EQ(tabella.foglio(), std::nullopt);
    tabella.scrivi(foglio("PRIMO", 0, 0));
    EXPECT_EQ(tabella.foglio(), foglio("PRIMO", 0, 0));
    reports::FoglioDosaggi secondo = foglio("SECONDO", 190, 1800);
    secondo.impasto = {190, 350, true, true, "PL 0.36", 0.36, true, "CEM I42.5 R"};
    secondo.titoloAggregati = "Aggregati tal-quali";
    secondo.aggregati.push_back({"G20", "Ghiaia", 1134, "", "2"});
    tabella.scrivi(secondo);
    EXPECT_EQ(righe(), (std::vector<std::string>{
                           "SECONDO",
                           "190|350|aerante|ritardante|PL 0.36|0,36|accelerante|CEM I42.5 R",
                           "Codice|Nome|Dosaggio|Assorbimento %|Umidità %|Aggregati tal-quali",
                           "S4|Sabbia|666|1,2|",
                           "G20|Ghiaia|1134||2",
                           "1800",
                       }));
    EXPECT_EQ(tabella.foglio(), secondo);
    tabella.scrivi(foglio("TERZO", 190, 1800));
    EXPECT_EQ(righe().at(1), "190|350| | | |0| |CEM I42.5 R");
    EXPECT_EQ(tabella.foglio(), foglio("TERZO", 190, 1800));
}

// The code of the water reducer reads back without the blanks around it,
// as every sheet prints it.
TEST_F(BatchTable, TheWaterReducerReadsBackWithoutBlanks) {
    reports::FoglioDosaggi scritto = foglio("PRIMO", 190, 666);
    scritto.impasto.fluidificante = " PL 0.36 ";
    tabella.scrivi(scritto);
    EXPECT_EQ(tabella.foglio()->impasto.fluidificante, "PL 0.36");
}

TEST_F(BatchTable, AWriteThatFailsKeepsTheSheetBeforeIt) {
    tabella.scrivi(foglio("PRIMO", 190, 666));
    const std::vector<std::string> prima = righe();
    database.connection().execute("CREATE TRIGGER pieno BEFORE INSERT ON dosaggi WHEN NEW.qtAggreatoTot = 1 "
                                  "BEGIN SELECT RAISE(ABORT, 'pieno'); END");
    EXPECT_THROW(tabella.scrivi(foglio("SECONDO", 190, 1)), db::DbError);
    EXPECT_EQ(righe(), prima);
    EXPECT_EQ(tabella.foglio(), foglio("PRIMO", 190, 666));
}

}  // namespace
