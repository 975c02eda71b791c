#include "session/connection.h"
#include "support/headless_application.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "session/config.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// A configured database "conta.sqlite" in a folder of its own.
class ConfiguredDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        session::config() = session::Config{folder.withSeparator(), "conta", false};
        testing_support::createDatabaseFile(session::databaseFile());
        db::Connection conn;
        conn.open(session::databaseFile());
        conn.executeScript("CREATE TABLE una (codice TEXT); INSERT INTO una VALUES ('l''impasto');");
    }

    testing_support::FreshSession session;
    testing_support::ScratchFolder folder;
};

// An operation's connection on a configured database that is not there
// fails as a database error and makes no file.
TEST_F(ConfiguredDatabase, AnOperationOnAMissingDatabaseFailsWithoutMakingIt) {
    session::config().DB = "assente";
    EXPECT_THROW(session::ConnessioneOperazione{}, db::DbError);
    EXPECT_FALSE(fs::exists(session::databaseFile()));
}

TEST_F(ConfiguredDatabase, OwnConnectionOpensOnPathAndNameAndCloses) {
    std::unique_ptr<db::Connection> conn;
    session::apriConnessione(conn, session::config().PATH + session::config().DB);
    ASSERT_TRUE(conn && conn->isOpen());
    EXPECT_EQ(conn->path(), session::databaseFile());
    EXPECT_EQ(conn->query("SELECT * FROM una").recordCount(), 1);

    session::chiudiConnessione(conn);
    EXPECT_EQ(conn, nullptr);
    session::chiudiConnessione(conn);  // closing twice is harmless

    EXPECT_THROW(session::apriConnessione(conn, folder.withSeparator() + "assente"), db::DbError);
    EXPECT_FALSE(fs::exists(folder.path() / "assente.sqlite"));
}

TEST_F(ConfiguredDatabase, DesignConnectionFollowsTheConfiguredFile) {
    EXPECT_FALSE(session::designConnectionOpen());
    EXPECT_THROW(session::cnn1(), db::DbError);
    session::apriConnessioneDesign();
    ASSERT_TRUE(session::designConnectionOpen());
    EXPECT_EQ(session::cnn1().path(), session::databaseFile());

    // Opening it again on another configured file replaces the old one.
    session::config().DB = "seconda";
    testing_support::createDatabaseFile(session::databaseFile());
    session::apriConnessioneDesign();
    EXPECT_EQ(session::cnn1().path(), session::databaseFile());
    EXPECT_THROW(session::cnn1().query("SELECT * FROM una"), db::DbError);
}

// A new open that would only repeat the design connection keeps it (no
// schema read again); a file replaced in its place is opened anew.
TEST_F(ConfiguredDatabase, DesignConnectionIsKeptUntilTheFileChanges) {
    session::apriConnessioneDesign();
    const db::Connection* first = &session::cnn1();
    session::apriConnessioneDesign();
    EXPECT_EQ(&session::cnn1(), first);

    const fs::path replacement = folder.path() / "nuova.sqlite";
    testing_support::createDatabaseFile(replacement);
    {
        db::Connection conn;
        conn.open(replacement.string());
        conn.executeScript("CREATE TABLE una (codice TEXT); INSERT INTO una VALUES ('a'), ('b');");
    }
    fs::rename(replacement, session::databaseFile());
    session::apriConnessioneDesign();
    EXPECT_NE(&session::cnn1(), first);
    EXPECT_EQ(session::cnn1().query("SELECT * FROM una").recordCount(), 2);
}

// A database left in write-ahead-log mode (by an earlier release) is put
// back in rollback-journal mode by the design connection, with nothing
// left beside it.
TEST_F(ConfiguredDatabase, DesignConnectionPutsAFileInLogModeBack) {
    testing_support::leaveInLogMode(session::databaseFile());
    session::apriConnessioneDesign();
    db::Connection other;
    other.open(session::databaseFile());
    EXPECT_EQ(other.query("PRAGMA journal_mode").field("journal_mode"), db::Value("delete"));
    EXPECT_EQ(testing_support::besideTheFile(session::databaseFile()), std::vector<std::string>{});
}

// An operation borrows the idle design connection on the configured file;
// otherwise it has one of its own, which sees only what is committed.
TEST_F(ConfiguredDatabase, OperationBorrowsTheIdleDesignConnection) {
    {
        const session::ConnessioneOperazione own;
        EXPECT_EQ(own->path(), session::databaseFile());
        EXPECT_EQ(own->query("SELECT * FROM una").recordCount(), 1);
    }
    session::apriConnessioneDesign();
    {
        const session::ConnessioneOperazione borrowed;
        EXPECT_EQ(&*borrowed, &session::cnn1());
    }
    {
        db::Transaction transaction(session::cnn1());
        session::cnn1().execute("INSERT INTO una VALUES ('in corso')");
        const session::ConnessioneOperazione own;
        EXPECT_NE(&*own, &session::cnn1());
        EXPECT_EQ(own->query("SELECT * FROM una").recordCount(), 1);
    }
    session::config().DB = "assente";
    EXPECT_THROW(session::ConnessioneOperazione{}, db::DbError);
}

}  // namespace
