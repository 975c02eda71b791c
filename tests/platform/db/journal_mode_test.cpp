// The journal mode: every commit on disk when it returns, and no committed
// change left in a write-ahead log beside the file between statements.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/earlier_release.h"
#include "support/scratch_folder.h"

namespace {

using db::Value;
using db_testing::EarlierRelease;

// While it lives, every connection the engine opens starts without syncs,
// as an engine built with another default would: the level a connection
// reads is then the one the program sets.
class EngineWithoutSyncs {
public:
    EngineWithoutSyncs() { sqlite3_auto_extension(entry()); }
    ~EngineWithoutSyncs() { sqlite3_cancel_auto_extension(entry()); }
    EngineWithoutSyncs(const EngineWithoutSyncs&) = delete;
    EngineWithoutSyncs& operator=(const EngineWithoutSyncs&) = delete;

private:
    static int withoutSyncs(sqlite3* handle, char**, const sqlite3_api_routines*) {
        return sqlite3_exec(handle, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    }
    // The engine calls an entry point with the arguments of withoutSyncs.
    static void (*entry())() { return reinterpret_cast<void (*)()>(&withoutSyncs); }
};

// The rows of t in the file alone, as a copy without whatever lies beside it reads them.
std::string rowsInTheFileAlone(const std::filesystem::path& file) {
    const std::filesystem::path copy = file.string() + ".copia";
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    db::Connection conn;
    conn.open(copy.string());
    return conn.query("SELECT group_concat(x, ' ') FROM (SELECT x FROM t ORDER BY rowid)").rows()[0][0].toText();
}

// Between statements no committed change lies only in a log beside the
// file. A file left in write-ahead-log mode (by an earlier release) goes
// back to the rollback journal; while another program holds it open in log
// mode, each commit is folded into the file and the log emptied, and the
// first commit that finds the file alone puts it back. Every connection
// commits with a full sync; a file the engine may only read is left as it is.
TEST(JournalMode, NoCommitStaysOnlyInALogBesideTheFile) {
    testing_support::ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "prova.sqlite";
    testing_support::createDatabaseFile(file);
    db::Connection conn;
    conn.open(file.string());
    conn.executeScript("CREATE TABLE t (x);");
    conn.close();
    EarlierRelease(file).run("INSERT INTO t VALUES ('prima')");
    conn.open(file.string());
    conn.usaGiornaleDiRollback();
    db::Connection other;
    {
        const EngineWithoutSyncs engine;
        other.open(file.string());
    }
    EXPECT_EQ(other.query("PRAGMA journal_mode").field("journal_mode"), Value("delete"));
    EXPECT_EQ(other.query("PRAGMA synchronous").field("synchronous"), Value(2));  // FULL
    conn.execute("INSERT INTO t VALUES ('a')");
    EXPECT_EQ(testing_support::besideTheFile(file), std::vector<std::string>{});
    EXPECT_EQ(rowsInTheFileAlone(file), "prima a");
    conn.close();
    other.close();

    {
        EarlierRelease earlier(file);
        conn.open(file.string());
        conn.usaGiornaleDiRollback();
        EXPECT_EQ(conn.query("PRAGMA journal_mode").field("journal_mode"), Value("wal"));
        conn.executeScript("INSERT INTO t VALUES ('b');");
        EXPECT_EQ(rowsInTheFileAlone(file), "prima a b");
        {
            db::Transaction transaction(conn);
            conn.execute("INSERT INTO t VALUES ('c')");
            conn.execute("INSERT INTO t VALUES ('d')");
            transaction.commit();
        }
        EXPECT_EQ(rowsInTheFileAlone(file), "prima a b c d");
        EXPECT_EQ(std::filesystem::file_size(file.string() + "-wal"), 0u);
    }
    conn.execute("INSERT INTO t VALUES ('e')");
    EXPECT_EQ(conn.query("PRAGMA journal_mode").field("journal_mode"), Value("delete"));
    EXPECT_EQ(testing_support::besideTheFile(file), std::vector<std::string>{});
    EXPECT_EQ(rowsInTheFileAlone(file), "prima a b c d e");

    testing_support::ScratchFolder altra;
    const std::filesystem::path readOnly = altra.path() / "sola.sqlite";
    testing_support::createDatabaseFile(readOnly);
    EarlierRelease(readOnly).run("CREATE TABLE t (x)");
    testing_support::makeReadOnlyForTheEngine(readOnly);
    const std::string bytes = testing_support::bytesOf(readOnly);
    db::Connection reader;
    reader.open(readOnly.string());
    EXPECT_NO_THROW(reader.usaGiornaleDiRollback());
    EXPECT_TRUE(reader.soloLettura());
    reader.close();
    EXPECT_TRUE(testing_support::bytesOf(readOnly) == bytes);
}

}  // namespace
