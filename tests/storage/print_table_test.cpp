// Table stampa through its storage unit: the design as the summary sheet
// prints it in place of the row before, and a write that fails leaving
// that row whole.

#include "storage/print_table.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/db/db_error.h"
#include "storage_fixture.h"
#include "support/schema_database.h"

namespace storagetest {
namespace {

class PrintTable : public ::testing::Test {
protected:
    // The rows as "NOMEMIX rckScassero", in the order written.
    std::string righe() {
        std::string testo;
        for (db::Recordset r = tabella.righe(); !r.eof(); r.moveNext())
            testo += "[" + r["NOMEMIX"].toText() + " " + r["rckScassero"].toText() + "]";
        return testo;
    }

    testing_support::SchemaDatabase database;
    storage::TabellaStampa tabella{database.connection()};
};

// Rows without a name stay; the saved designs are never touched. The
// cylinder design's strength at formwork removal is printed as its
// cylinder value, 25 × 0,8.
TEST_F(PrintTable, TheDesignAsPrintedInPlaceOfTheRowsWithAName) {
    database.connection().executeScript(
        "INSERT INTO stampa (NOMEMIX) VALUES ('A'); INSERT INTO stampa (NOMEMIX) VALUES ('');"
        "INSERT INTO stampa (NOMEMIX) VALUES (NULL); INSERT INTO MIXFILE (NOMEMIX) VALUES ('A');");
    tabella.scrivi(completeDesign(), storage::rigaMix());
    EXPECT_EQ(righe(), "[ ][ ][PONTE A 20]");
    EXPECT_EQ(database.connection().query("SELECT * FROM MIXFILE").recordCount(), 1);
}

TEST_F(PrintTable, AWriteThatFailsKeepsTheRowBeforeIt) {
    tabella.scrivi(completeDesign(), storage::rigaMix());
    database.connection().execute("CREATE TRIGGER pieno BEFORE INSERT ON stampa WHEN NEW.NOMEMIX = 'PONTE B' "
                                  "BEGIN SELECT RAISE(ABORT, 'pieno'); END");
    session::DesignState altro = completeDesign();
    altro.nomeFile = "PONTE B";
    EXPECT_THROW(tabella.scrivi(altro, storage::rigaMix()), db::DbError);
    EXPECT_EQ(righe(), "[PONTE A 20]");
}

}  // namespace
}  // namespace storagetest
