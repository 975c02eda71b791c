// The work tables: rows of the connection's own, which the file and the
// other connections never see.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/db/connection.h"
#include "support/busy_waits.h"
#include "support/scratch_folder.h"

namespace {

using db::Value;

// The working tables hold the connection's own rows: empty at first, never
// in the file, whose rows another connection still sees, kept when the
// connection opens the file anew for writing, and taken over by another
// connection. On a file the engine may only read every other write is
// refused, until the file may be written again.
TEST(ConnectionWorkingTables, HoldTheConnectionsOwnRows) {
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only file" : "writable file");
        testing_support::ScratchFolder folder;
        const std::filesystem::path file = folder.path() / "lavoro.sqlite";
        testing_support::createDatabaseFile(file);
        {
            db::Connection setup;
            setup.open(file.string());
            setup.executeScript(
                "CREATE TABLE stampa (ID INTEGER PRIMARY KEY AUTOINCREMENT, NOMEMIX TEXT COLLATE NOCASE);"
                "CREATE TABLE MIXFILE (NOMEMIX TEXT); INSERT INTO stampa (NOMEMIX) VALUES ('del file');");
        }
        if (readOnly) testing_support::makeReadOnlyForTheEngine(file);
        db::Connection conn;
        conn.tabelleDiLavoro({"stampa"});
        conn.open(file.string());
        EXPECT_EQ(conn.query("SELECT count(*) FROM stampa").rows()[0][0], Value(0));
        EXPECT_EQ(conn.soloLettura(), readOnly);
        {
            db::Transaction transaction(conn);
            conn.execute("DELETE FROM stampa");
            conn.execute("INSERT INTO stampa (NOMEMIX) VALUES (?), (?)", {"Ponte", "Viadotto"});
            transaction.commit();
        }
        const std::string rows = "SELECT group_concat(ID || NOMEMIX, ' ') FROM (SELECT * FROM stampa ORDER BY ID)";
        EXPECT_EQ(conn.query(rows).rows()[0][0], Value("1Ponte 2Viadotto"));
        EXPECT_EQ(conn.query("SELECT NOMEMIX FROM stampa WHERE NOMEMIX = 'PONTE'").rows().at(0)[0], Value("Ponte"));
        EXPECT_TRUE(conn.comeRiaperta());
        {
            db::Connection other;
            other.open(file.string());
            EXPECT_EQ(other.query(rows).rows()[0][0], Value("1del file"));
        }

        if (readOnly) {
            try {
                conn.execute("INSERT INTO MIXFILE VALUES ('Ponte')");
                ADD_FAILURE() << "written";
            } catch (const db::DbError& error) {
                EXPECT_EQ(error.code() & 0xFF, 8);  // SQLITE_READONLY
            }
            testing_support::makeReadOnlyForTheEngine(file, false);
            EXPECT_FALSE(conn.comeRiaperta());
        }
        conn.execute("INSERT INTO MIXFILE VALUES ('Ponte')");
        EXPECT_FALSE(conn.soloLettura());
        EXPECT_EQ(conn.query(rows).rows()[0][0], Value("1Ponte 2Viadotto"));

        db::Connection next;
        next.tabelleDiLavoro({"stampa"});
        next.open(file.string());
        next.prendiTabelleDiLavoro(conn);
        EXPECT_EQ(next.query(rows).rows()[0][0], Value("1Ponte 2Viadotto"));
        next.execute("INSERT INTO stampa (NOMEMIX) VALUES ('Galleria')");
        EXPECT_EQ(next.query("SELECT max(ID) FROM stampa").rows()[0][0], Value(3));
    }
}

// A file whose stampa holds a row, read by another connection, and a
// connection with stampa as its work table.
class WorkTableOnAFile : public ::testing::Test {
protected:
    WorkTableOnAFile() {
        testing_support::createDatabaseFile(file);
        other.open(file.string());
        other.executeScript("CREATE TABLE stampa (NOMEMIX TEXT); INSERT INTO stampa VALUES ('del file');");
        conn.tabelleDiLavoro({"stampa"});
        conn.open(file.string());
    }
    std::string rowsOf(db::Connection& connection) {
        return connection.query("SELECT group_concat(NOMEMIX, ' ') FROM stampa").rows()[0][0].toText();
    }

    testing_support::ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "lavoro.sqlite";
    db::Connection other;
    db::Connection conn;
};

// A first statement that cannot make the working tables (another
// connection holds the file locked, past the wait for it) fails; the next
// one makes them, and its writes stay out of the file.
TEST_F(WorkTableOnAFile, IsMadeByTheNextStatementWhenTheFirstFails) {
    const testing_support::BusyWaits waits;
    other.execute("BEGIN EXCLUSIVE");
    EXPECT_THROW(conn.query("SELECT count(*) FROM stampa"), db::DbError);
    other.commit();

    conn.execute("INSERT INTO stampa VALUES ('Ponte')");
    EXPECT_EQ(rowsOf(conn), "Ponte");
    EXPECT_EQ(rowsOf(other), "del file");
}

// A connection object closed and opened again makes its work tables again:
// its writes to them stay its own, and another connection reads the file's
// rows.
TEST_F(WorkTableOnAFile, IsMadeAgainWhenTheConnectionIsOpenedAgain) {
    conn.execute("INSERT INTO stampa VALUES ('Ponte')");
    conn.close();
    conn.open(file.string());
    conn.execute("INSERT INTO stampa VALUES ('Viadotto')");
    EXPECT_EQ(rowsOf(conn), "Viadotto");
    EXPECT_EQ(rowsOf(other), "del file");
}

// A file the engine found read-only and may write now is opened anew by the
// next write, with the rows: while another program holds the file, that
// opening is refused after one wait and the connection keeps its handle and
// every row, so that the write repeated once the file is free goes through
// with them.
TEST(ConnectionWorkingTables, StayWhileTheFileOpenedAnewIsBusy) {
    testing_support::ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "lavoro.sqlite";
    testing_support::createDatabaseFile(file);
    {
        db::Connection setup;
        setup.open(file.string());
        setup.executeScript("CREATE TABLE stampa (NOMEMIX TEXT); CREATE TABLE dosaggi (kg REAL); CREATE TABLE t (x);");
    }
    testing_support::makeReadOnlyForTheEngine(file);
    db::Connection conn;
    conn.tabelleDiLavoro({"stampa", "dosaggi"});
    conn.open(file.string());
    conn.execute("INSERT INTO stampa VALUES ('Ponte'), ('Viadotto')");
    conn.execute("INSERT INTO dosaggi VALUES (1.5)");
    const std::string rows = "SELECT (SELECT group_concat(NOMEMIX, ' ') FROM stampa) || '/' || "
                             "(SELECT group_concat(kg) FROM dosaggi)";
    testing_support::makeReadOnlyForTheEngine(file, false);

    {
        db::Connection other;
        other.open(file.string());
        other.execute("BEGIN EXCLUSIVE");
        const testing_support::BusyWaits waits;
        EXPECT_THROW(conn.execute("INSERT INTO t VALUES (1)"), db::DbError);
        EXPECT_EQ(waits.begun(), 1);
        EXPECT_TRUE(conn.soloLettura());
        EXPECT_EQ(conn.query(rows).rows()[0][0], Value("Ponte Viadotto/1.5"));
        other.commit();
    }
    conn.execute("INSERT INTO t VALUES (1)");
    EXPECT_FALSE(conn.soloLettura());
    EXPECT_EQ(conn.query(rows).rows()[0][0], Value("Ponte Viadotto/1.5"));
    EXPECT_EQ(conn.query("SELECT count(*) FROM t").rows()[0][0], Value(1));
}

// A connection that takes the rows over from one whose file is no
// database now (its bytes overwritten): refused as its opening, of which
// the rows are the last step.
TEST(ConnectionWorkingTables, RowsTakenOverFromAFileThatIsNoDatabaseNowAreAFailedOpening) {
    testing_support::ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "lavoro.sqlite";
    testing_support::createDatabaseFile(file);
    {
        db::Connection setup;
        setup.open(file.string());
        setup.executeScript("CREATE TABLE stampa (NOMEMIX TEXT);");
    }
    db::Connection conn;
    conn.tabelleDiLavoro({"stampa"});
    conn.open(file.string());
    conn.execute("INSERT INTO stampa VALUES ('Ponte')");
    std::ofstream(file, std::ios::binary | std::ios::in | std::ios::out) << std::string(4096, '\0');

    db::Connection next;
    next.tabelleDiLavoro({"stampa"});
    next.open(file.string());
    try {
        next.prendiTabelleDiLavoro(conn);
        ADD_FAILURE() << "taken over";
    } catch (const db::DbError& error) {
        EXPECT_EQ(error.what(), "Apertura del database non riuscita: il file non è un database valido o è danneggiato."
                                "\rDatabase: " +
                                    file.string() +
                                    "\rIl database non è stato aperto: ripristinarlo da una copia, o indicare un "
                                    "altro database nelle righe PATH e DB di init.ini, poi riavviare il programma.");
    }
}

}  // namespace
