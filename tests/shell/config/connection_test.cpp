/*
 * Checks the shell's database connections against a real SQLite file made afresh for each test.
 * contaRecord counts the rows of a query, and apriConnessione and chiudiConnessione manage a
 * connection the caller owns. apriConnessioneDesign opens the design connection cnn1 on the
 * configured file, and ConnessioneOperazione lends cnn1 when it is idle or else opens one of its
 * own. The fixture sets the shared config to the scratch folder and the name "conta" before
 * anything derives databaseFile from it. Several tests then set config().DB to a name with no
 * file, checking that the failure is a db::DbError and that no file is created in its place.
 */
#include "shell/connection.h"
#include "support/headless_application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/config.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// A configured database "conta.sqlite" in a folder of its own.
class ConfiguredDatabase : public ::testing::Test {
protected:
    // The config must be set first because databaseFile is built from it; the file is then created
    // and filled through a connection local to SetUp, so each test opens its own.
    void SetUp() override {
        shell::config() = shell::Config{folder.withSeparator(), "conta", false};
        testing_support::createDatabaseFile(shell::databaseFile());
        db::Connection conn;
        conn.open(shell::databaseFile());
        // The doubled quote is SQL escaping, so the stored row is l'impasto, the value the
        // parameterised case binds.
        conn.executeScript("CREATE TABLE vuota (codice TEXT);"
                           "CREATE TABLE una (codice TEXT);"
                           "INSERT INTO una VALUES ('l''impasto');");
    }

    testing_support::FreshSession session;
    testing_support::ScratchFolder folder;
};

TEST_F(ConfiguredDatabase, ContaRecordCountsTheRowsOfTheQuery) {
    struct Case {
        const char* sql;
        db::Params params;
        long long expected;
    };
    const Case cases[] = {
        {"SELECT * FROM vuota", {}, 0},
        {"SELECT * FROM una", {}, 1},
        {"SELECT * FROM una WHERE codice = ?", {"l'impasto"}, 1},
        {"SELECT * FROM una WHERE codice = ?", {"altro"}, 0},
        // More rows than a 16-bit Integer holds.
        {"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) SELECT i FROM n", {40000}, 40000},
    };
    // contaRecord runs each query with its parameters bound and counts the rows; the recursive
    // query yields 1 through 40000, so the count needs a type wider than 16 bits.
    for (const auto& c : cases) EXPECT_EQ(shell::contaRecord(c.sql, c.params), c.expected) << c.sql;
}

TEST_F(ConfiguredDatabase, ContaRecordFailuresAreDbErrors) {
    // A missing table fails the query; a missing file fails the open, and the check that follows
    // shows the open does not create the file.
    EXPECT_THROW(shell::contaRecord("SELECT * FROM nessuna"), db::DbError);
    shell::config().DB = "assente";
    EXPECT_THROW(shell::contaRecord("SELECT 1"), db::DbError);
    EXPECT_FALSE(fs::exists(shell::databaseFile()));
}

TEST_F(ConfiguredDatabase, OwnConnectionOpensOnPathAndNameAndCloses) {
    std::unique_ptr<db::Connection> conn;
    // The name is passed without ".sqlite", yet the connection's path equals databaseFile, so the
    // suffix is added on opening.
    shell::apriConnessione(conn, shell::config().PATH + shell::config().DB);
    ASSERT_TRUE(conn && conn->isOpen());
    EXPECT_EQ(conn->path(), shell::databaseFile());
    EXPECT_EQ(conn->query("SELECT * FROM una").recordCount(), 1);

    // Closing leaves the caller's pointer null.
    shell::chiudiConnessione(conn);
    EXPECT_EQ(conn, nullptr);
    shell::chiudiConnessione(conn);  // closing twice is harmless

    // A failed open throws db::DbError and leaves no file behind under the name it was given.
    EXPECT_THROW(shell::apriConnessione(conn, folder.withSeparator() + "assente"), db::DbError);
    EXPECT_FALSE(fs::exists(folder.path() / "assente.sqlite"));
}

TEST_F(ConfiguredDatabase, DesignConnectionFollowsTheConfiguredFile) {
    shell::apriConnessioneDesign();
    ASSERT_TRUE(shell::designConnectionOpen());
    EXPECT_EQ(shell::cnn1().path(), shell::databaseFile());

    // Opening it again on another configured file replaces the old one.
    shell::config().DB = "seconda";
    // The second file is created empty, so the failing query on "una" shows that cnn1 is on the
    // new file and no longer on the old one.
    testing_support::createDatabaseFile(shell::databaseFile());
    shell::apriConnessioneDesign();
    EXPECT_EQ(shell::cnn1().path(), shell::databaseFile());
    EXPECT_THROW(shell::cnn1().query("SELECT * FROM una"), db::DbError);
}

// A new open that would only repeat the design connection keeps it (no
// schema read again); a file replaced in its place is opened anew.
TEST_F(ConfiguredDatabase, DesignConnectionIsKeptUntilTheFileChanges) {
    shell::apriConnessioneDesign();
    // The address of the connection object tells whether a later open kept it or made a new one.
    const db::Connection* first = &shell::cnn1();
    shell::apriConnessioneDesign();
    EXPECT_EQ(&shell::cnn1(), first);

    const fs::path replacement = folder.path() / "nuova.sqlite";
    testing_support::createDatabaseFile(replacement);
    {
        db::Connection conn;
        conn.open(replacement.string());
        conn.executeScript("CREATE TABLE una (codice TEXT); INSERT INTO una VALUES ('a'), ('b');");
    }
    // Renaming the prepared file over the configured one keeps the same path; the new row count of
    // 2 shows the design connection was reopened on the new content.
    fs::rename(replacement, shell::databaseFile());
    shell::apriConnessioneDesign();
    EXPECT_NE(&shell::cnn1(), first);
    EXPECT_EQ(shell::cnn1().query("SELECT * FROM una").recordCount(), 2);
}

// An operation borrows the idle design connection on the configured file;
// otherwise it has one of its own, which sees only what is committed.
TEST_F(ConfiguredDatabase, OperationBorrowsTheIdleDesignConnection) {
    {
        // With no design connection open, the operation opens its own on databaseFile.
        const shell::ConnessioneOperazione own;
        EXPECT_EQ(own->path(), shell::databaseFile());
        EXPECT_EQ(own->query("SELECT * FROM una").recordCount(), 1);
    }
    shell::apriConnessioneDesign();
    {
        // Once the design connection is open and idle, the operation is that very object.
        const shell::ConnessioneOperazione borrowed;
        EXPECT_EQ(&*borrowed, &shell::cnn1());
    }
    {
        // An open transaction makes cnn1 busy, so the operation gets a connection of its own,
        // which counts 1 row because the insert is not committed.
        db::Transaction transaction(shell::cnn1());
        shell::cnn1().execute("INSERT INTO una VALUES ('in corso')");
        const shell::ConnessioneOperazione own;
        EXPECT_NE(&*own, &shell::cnn1());
        EXPECT_EQ(own->query("SELECT * FROM una").recordCount(), 1);
    }
    shell::config().DB = "assente";
    // Building the operation connection on a missing file throws at construction.
    EXPECT_THROW(shell::ConnessioneOperazione{}, db::DbError);
}

}  // namespace
