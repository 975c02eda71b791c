// Table dosaggi through its storage unit: a sheet's rows in the order and
// the kinds the batch sheet reads, each sheet in place of every row of the
// one before, and a write that fails leaving that sheet whole.

#include "storage/batch_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/db_error.h"
#include "platform/reports/batch_sheet.h"
#include "support/headless_application.h"
#include "support/schema_database.h"

namespace {

storage::FoglioDosaggi foglio(const std::string& titolo, long long acqua, basic::Integer totale) {
    return {titolo,
            {acqua, 350, false, false, "", 0, false, "CEM I42.5 R"},
            "Aggregati in s.s.a",
            {{"S4", "Sabbia", 666, "1,2", ""}},
            totale};
}

class BatchTable : public ::testing::Test {
protected:
    // Each row as its kind and the fields it fills, "|" between them.
    std::vector<std::string> righe() {
        static const char* const kinds[] = {"titolo", "impasto", "intestazione", "totale", "aggregato", "altra"};
        std::vector<std::string> lines;
        for (db::Recordset r = tabella.righe(); !r.eof(); r.moveNext()) {
            std::string line = kinds[static_cast<int>(reports::tipoRiga(r))];
            for (const std::string& column : r.columns())
                if (column != "ID" && !r[column].isNull()) line += "|" + r[column].toText();
            lines.push_back(line);
        }
        return lines;
    }

    const testing_support::DecimalSeparatorScope separator{','};
    testing_support::SchemaDatabase database;
    storage::TabellaDosaggi tabella{database.connection()};
};

// An admixture the mix has not is a blank; a mix row with no water to add
// and a total of no mass are rows of their sheet, gone with it.
TEST_F(BatchTable, EachSheetInPlaceOfEveryRowOfTheOneBefore) {
    tabella.scrivi(foglio("PRIMO", 0, 0));
    storage::FoglioDosaggi secondo = foglio("SECONDO", 190, 1800);
    secondo.impasto = {190, 350, true, true, "PL 0.36", 0.36, true, "CEM I42.5 R"};
    secondo.titoloAggregati = "Aggregati tal-quali";
    secondo.aggregati.push_back({"G20", "Ghiaia", 1134, "", "2"});
    tabella.scrivi(secondo);
    EXPECT_EQ(righe(), (std::vector<std::string>{
                           "titolo|SECONDO",
                           "impasto|190|350|aerante|ritardante|PL 0.36|0,36|accelerante|CEM I42.5 R",
                           "intestazione|Codice|Nome|Dosaggio|Assorbimento %|Umidità %|Aggregati tal-quali",
                           "aggregato|S4|Sabbia|666|1,2|",
                           "aggregato|G20|Ghiaia|1134||2",
                           "totale|1800",
                       }));
    tabella.scrivi(foglio("TERZO", 190, 1800));
    EXPECT_EQ(righe().at(1), "impasto|190|350| | | |0| |CEM I42.5 R");
}

TEST_F(BatchTable, AWriteThatFailsKeepsTheSheetBeforeIt) {
    tabella.scrivi(foglio("PRIMO", 190, 666));
    const std::vector<std::string> prima = righe();
    database.connection().execute("CREATE TRIGGER pieno BEFORE INSERT ON dosaggi WHEN NEW.qtAggreatoTot = 1 "
                                  "BEGIN SELECT RAISE(ABORT, 'pieno'); END");
    EXPECT_THROW(tabella.scrivi(foglio("SECONDO", 190, 1)), db::DbError);
    EXPECT_EQ(righe(), prima);
}

}  // namespace
