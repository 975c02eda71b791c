// Statements and transactions: values bound with their own type, texts
// and nulls as they are, statements run again by their text, failures as
// DbError, a transaction that commits or leaves nothing.
#include "platform/db/connection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace {

using db::Params;
using db::Value;

class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::createDatabaseFile(file);
        conn.open(file.string());
        // `v` has no declared type, so it keeps the type of what is bound.
        conn.executeScript("CREATE TABLE miscele (codice TEXT COLLATE NOCASE, v);");
    }

    long long rows(const std::string& table) {
        return conn.query("SELECT count(*) AS n FROM " + table).field("n").toInt64();
    }

    testing_support::ScratchFolder folder;
    std::filesystem::path file = folder.path() / "prova.sqlite";
    db::Connection conn;
};

TEST_F(ConnectionTest, TextsRoundTripUnchangedThroughParameters) {
    const char* texts[] = {"l'acqua d'impasto", "it''s", "'; DROP TABLE miscele; --", "", "perché ?", "a\rb"};
    for (const char* text : texts) {
        conn.execute("DELETE FROM miscele");
        EXPECT_EQ(conn.execute("INSERT INTO miscele (codice, v) VALUES (?, ?)", {text, 1}), 1);
        auto rs = conn.query("SELECT codice FROM miscele WHERE codice = ?", {text});
        ASSERT_EQ(rs.recordCount(), 1) << text;
        EXPECT_TRUE(rs.field("codice").isText());
        EXPECT_EQ(rs.field("codice").toText(), text);
    }
}

TEST_F(ConnectionTest, ValuesAreBoundWithTheirOwnType) {
    struct Case {
        Value value;
        const char* sqlType;
    };
    const Case cases[] = {
        {Value(5), "integer"}, {Value(40000LL * 100000), "integer"}, {Value(2.5), "real"}, {Value(40000.0), "real"},
        {Value("5"), "text"},  {Value(std::string()), "text"},       {Value(), "null"},
    };
    for (const auto& c : cases) {
        auto rs = conn.query("SELECT typeof(?) AS tipo, ? AS valore", {c.value, c.value});
        EXPECT_EQ(rs.field("tipo").toText(), c.sqlType) << c.value.toText();
        EXPECT_EQ(rs.field("valore"), c.value) << c.sqlType;
    }
}

TEST_F(ConnectionTest, NullIsNeitherZeroNorEmptyText) {
    const Value stored[] = {Value(), Value(0), Value("")};
    for (const auto& v : stored) conn.execute("INSERT INTO miscele (codice, v) VALUES ('x', ?)", {v});

    EXPECT_EQ(conn.query("SELECT * FROM miscele WHERE v IS NULL").recordCount(), 1);
    EXPECT_EQ(conn.query("SELECT * FROM miscele WHERE v = ?", {0}).recordCount(), 1);
    EXPECT_EQ(conn.query("SELECT * FROM miscele WHERE v = ?", {""}).recordCount(), 1);

    auto rs = conn.query("SELECT v FROM miscele ORDER BY rowid");
    for (const auto& expected : stored) {
        EXPECT_EQ(rs.field("v"), expected);
        rs.moveNext();
    }
    EXPECT_NE(Value(), Value(0));
    EXPECT_NE(Value(), Value(""));
}

TEST_F(ConnectionTest, NoCaseKeysMatchWhateverTheCase) {
    conn.execute("INSERT INTO miscele (codice) VALUES (?)", {"Sabbia"});
    EXPECT_EQ(conn.query("SELECT * FROM miscele WHERE codice = ?", {"SABBIA"}).recordCount(), 1);
}

TEST_F(ConnectionTest, TransactionWithoutCommitLeavesNothing) {
    {
        db::Transaction tx(conn);
        conn.execute("INSERT INTO miscele (codice) VALUES ('a')");
    }
    EXPECT_EQ(rows("miscele"), 0);

    // An error midway: the row written before it is rolled back too.
    auto writeThenFail = [&] {
        db::Transaction tx(conn);
        conn.execute("INSERT INTO miscele (codice) VALUES ('a')");
        conn.execute("INSERT INTO nessuna VALUES (1)");
        tx.commit();
    };
    EXPECT_THROW(writeThenFail(), db::DbError);
    EXPECT_EQ(rows("miscele"), 0);

    // The rollback ended the transaction: a new one can start and commit.
    db::Transaction tx(conn);
    conn.execute("INSERT INTO miscele (codice) VALUES ('b')");
    tx.commit();
    EXPECT_EQ(rows("miscele"), 1);
}

TEST_F(ConnectionTest, CommittedRowsAreSeenByAnotherConnection) {
    {
        db::Transaction tx(conn);
        conn.execute("INSERT INTO miscele (codice) VALUES ('a')");
        tx.commit();
    }
    db::Connection other;
    other.open(file.string());
    EXPECT_EQ(other.query("SELECT * FROM miscele").recordCount(), 1);
}

TEST_F(ConnectionTest, FailingStatementsThrowDbError) {
    conn.executeScript("CREATE TABLE unico (k TEXT UNIQUE); INSERT INTO unico VALUES ('a');");
    struct Case {
        const char* sql;
        Params params;
    };
    const Case cases[] = {
        {"SELEC 1", {}},
        {"SELECT * FROM nessuna", {}},
        {"SELECT colonna_assente FROM miscele", {}},
        {"INSERT INTO unico VALUES (?)", {"a"}},
        {"SELECT ?", {}},      // too few values
        {"SELECT ?", {1, 2}},  // too many values
        {"SELECT 1", {1}},     // values for a statement without parameters
    };
    for (const auto& c : cases) {
        EXPECT_THROW(conn.query(c.sql, c.params), db::DbError) << c.sql;
        EXPECT_THROW(conn.execute(c.sql, c.params), db::DbError) << c.sql;
    }
    EXPECT_THROW(conn.executeScript("CREATE TABLE miscele (x);"), db::DbError);
    // The connection is still usable afterwards.
    EXPECT_EQ(conn.query("SELECT 1 AS uno").field("uno"), Value(1));
}

// Statements are compiled once per connection and run again by their text:
// each run binds its own values, a failed run leaves nothing behind, and a
// table made anew is read as it is now.
TEST_F(ConnectionTest, AStatementRunAgainGivesItsOwnResult) {
    conn.executeScript("CREATE TABLE unico (k TEXT UNIQUE);");
    const std::string insert = "INSERT INTO unico VALUES (?)";
    const std::string select = "SELECT count(*) AS n FROM unico WHERE k = ?";
    conn.execute(insert, {"a"});
    EXPECT_THROW(conn.execute(insert, {"a"}), db::DbError);
    conn.execute(insert, {"b"});
    EXPECT_EQ(conn.query(select, {"a"}).field("n"), Value(1));
    EXPECT_EQ(conn.query(select, {"c"}).field("n"), Value(0));
    EXPECT_THROW(conn.query(select, {}), db::DbError);
    EXPECT_EQ(conn.query(select, {"b"}).field("n"), Value(1));

    const std::string all = "SELECT * FROM unico";
    EXPECT_EQ(conn.query(all).columns(), std::vector<std::string>{"k"});
    conn.executeScript("DROP TABLE unico; CREATE TABLE unico (k TEXT, altro TEXT);");
    const db::Recordset now = conn.query(all);
    EXPECT_EQ(now.columns(), (std::vector<std::string>{"k", "altro"}));
    EXPECT_TRUE(now.empty());
}

TEST_F(ConnectionTest, ClosedConnectionRefusesStatements) {
    conn.close();
    EXPECT_FALSE(conn.isOpen());
    EXPECT_THROW(conn.query("SELECT 1"), db::DbError);
    EXPECT_THROW(conn.execute("DELETE FROM miscele"), db::DbError);
}

TEST(ConnectionOpen, MissingFileThrowsAndIsNeverCreated) {
    testing_support::ScratchFolder folder;
    const std::filesystem::path missing[] = {folder.path() / "assente.sqlite",
                                             folder.path() / "cartella" / "assente.sqlite"};
    for (const auto& path : missing) {
        db::Connection conn;
        EXPECT_THROW(conn.open(path.string()), db::DbError) << path;
        EXPECT_FALSE(conn.isOpen());
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
    }
}

// A new connection's first statement readies it, reading the file first
// (the work tables looked up, when it has any, and the journal set): a
// file that is no database refuses that reading as what the statement
// does, a query as data not read, a change as nothing saved.
TEST(ConnectionOpen, TheFirstStatementsRefusalIsToldAsWhatItDoes) {
    testing_support::ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "lavoro.sqlite";
    std::ofstream(file, std::ios::binary) << std::string(4096, '\0');
    const std::string why = " il file non è un database valido o è danneggiato.\rDatabase: " + file.string() + "\r";
    const std::string remedy = ": ripristinarlo da una copia, o indicare un altro database nelle righe PATH e DB di "
                               "init.ini, poi riavviare il programma.";
    struct Case {
        bool query;
        std::vector<std::string> workTables;
        std::string told;
    };
    const std::string read =
        "Lettura dal database non riuscita:" + why + "I dati richiesti non sono stati letti" + remedy;
    const std::string written = "Scrittura nel database non riuscita:" + why + "Nessun dato è stato salvato" + remedy;
    const Case cases[] = {
        {true, {}, read},
        {true, {"stampa"}, read},
        {false, {}, written},
        {false, {"stampa"}, written},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.query ? "a query" : "a change") + (c.workTables.empty() ? "" : ", work tables"));
        db::Connection conn;
        conn.tabelleDiLavoro(c.workTables);
        conn.open(file.string());
        try {
            if (c.query) conn.query("SELECT 1");
            else conn.execute("CREATE TEMP TABLE t (x)");
            ADD_FAILURE() << "run";
        } catch (const db::DbError& error) {
            EXPECT_EQ(error.what(), c.told);
        }
    }
}

}  // namespace
