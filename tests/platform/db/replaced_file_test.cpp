// A file replaced, deleted, renamed or re-pointed under a connection:
// every later change on the path refused, and the log of the file that
// moved never left to the file now at the path.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/db/connection.h"
#include "platform/db/earlier_release.h"
#include "support/child_process.h"
#include "support/file_identity.h"
#include "support/scratch_folder.h"

namespace {

using db::Value;
using db_testing::EarlierRelease;

namespace replaced {

namespace fs = std::filesystem;
using testing_support::fileIdentity;

// A database in write-ahead-log mode (as an earlier release leaves it)
// whose table t holds `row`, with no log left beside it: a backup as a
// user copies it.
void backupHolding(const fs::path& file, const std::string& row) {
    testing_support::createDatabaseFile(file);
    {
        db::Connection conn;
        conn.open(file.string());
        conn.executeScript("CREATE TABLE t (x); CREATE TABLE stampa (x);");
        conn.execute("INSERT INTO t VALUES (?)", {row});
    }
    testing_support::leaveInLogMode(file);
}

std::string rows(db::Connection& conn) {
    return conn.query("SELECT group_concat(x, ' ') FROM (SELECT x FROM t ORDER BY rowid)").rows()[0][0].toText();
}

void expectRefused(const std::function<void()>& write, const fs::path& file) {
    try {
        write();
        ADD_FAILURE() << "written";
    } catch (const db::DbError& error) {
        EXPECT_EQ(error.what(),
                  "Il file è stato sostituito o cancellato mentre il programma lo teneva aperto.\rDatabase: " +
                      file.string() +
                      "\rNessun dato è stato salvato: riavviare il programma, poi ripetere l'operazione.");
    }
}

void expectRefused(db::Connection& conn, const fs::path& file) {
    expectRefused([&] { conn.execute("INSERT INTO t VALUES ('scritta')"); }, file);
}

}  // namespace replaced

// A file replaced, deleted or renamed while a connection has it open in
// write-ahead-log mode (another program held it so at its last commit),
// its log and the log's index beside the path. The connection goes on
// reading what it has and writing its work tables; a change of the file is
// refused, by it and by every later connection of the program on the path.
// Its log never reaches the file put at the path: it goes from the path as
// soon as the program notices (a refused write, a new open of the path,
// the close), folded into the file it belongs to, while the log of the file
// now at the path stays.
TEST(ConnectionReplacedFile, ItsLogNeverReachesTheFileNowAtThePath) {
    using namespace replaced;
    enum class Change { Replaced, Deleted, RenamedAway };
    enum class Notice { Write, NewOpen, Close };
    const struct {
        const char* what;
        Change change;
        Notice notice;
    } cases[] = {
        {"replaced, then a write", Change::Replaced, Notice::Write},
        {"replaced, then a new open of the path", Change::Replaced, Notice::NewOpen},
        {"deleted, then a write", Change::Deleted, Notice::Write},
        {"renamed elsewhere, then closed", Change::RenamedAway, Notice::Close},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScratchFolder folder;
        const fs::path file = folder.path() / "bralo.sqlite", wal = file.string() + "-wal",
                       shm = file.string() + "-shm", backup = folder.path() / "copia.sqlite",
                       elsewhere = folder.path() / "spostato.sqlite";
        backupHolding(file, "vecchia");
        backupHolding(backup, "copia");
        auto conn = std::make_unique<db::Connection>();
        conn->tabelleDiLavoro({"stampa"});
        conn->open(file.string());
        {
            const EarlierRelease earlier(file);
            conn->execute("INSERT INTO t VALUES ('nel registro')");
        }
        const testing_support::LogBeside logOfTheOldFile(file);
        ASSERT_TRUE(logOfTheOldFile.present());

        if (c.change == Change::Replaced) fs::rename(backup, file);
        if (c.change == Change::Deleted) fs::remove(file);
        if (c.change == Change::RenamedAway) fs::rename(file, elsewhere);
        EXPECT_TRUE(conn->fileSostituito());
        ASSERT_TRUE(logOfTheOldFile.stillThere());

        std::unique_ptr<db::Connection> other;
        if (c.notice == Notice::NewOpen) {
            other = std::make_unique<db::Connection>();
            other->open(file.string());
            EXPECT_EQ(rows(*other), "copia");
            expectRefused(*other, file);
        }
        if (c.notice == Notice::Write) expectRefused(*conn, file);
        if (c.notice != Notice::Close) {
            EXPECT_FALSE(logOfTheOldFile.stillThere());
            EXPECT_EQ(rows(*conn), "vecchia nel registro");
            conn->execute("INSERT INTO stampa VALUES ('foglio')");
            EXPECT_EQ(conn->query("SELECT x FROM stampa").rows().at(0)[0], Value("foglio"));
            expectRefused(*conn, file);
        }
        if (c.change == Change::Replaced && !other) {
            other = std::make_unique<db::Connection>();
            other->open(file.string());
            EXPECT_EQ(rows(*other), "copia");
        }
        // The file now at the path has a log of its own while the other
        // connection has it open; without one, nothing is beside the path
        // once the connection has closed.
        testing_support::FileIdentity otherWal, otherShm;
        if (other) {
            otherWal = fileIdentity(wal), otherShm = fileIdentity(shm);
            EXPECT_TRUE(otherWal && otherShm);
        }

        conn.reset();
        EXPECT_EQ(fileIdentity(wal), otherWal);
        EXPECT_EQ(fileIdentity(shm), otherShm);
        if (other) {
            EXPECT_EQ(rows(*other), "copia");
        }
        other.reset();
        if (c.change != Change::Replaced) {
            EXPECT_FALSE(fs::exists(file) || fs::exists(wal) || fs::exists(shm));
        }
        if (c.change == Change::RenamedAway) {
            db::Connection moved;
            moved.open(elsewhere.string());
            EXPECT_EQ(rows(moved), "vecchia nel registro");
        }
    }
}

// A connection idle in write-ahead-log mode (another program held it so at
// its last commit) while its file is replaced: a program started on the
// path in another process, before this one notices, reads the file put
// there as it is, even through the log's index it finds beside it, and
// puts it in rollback-journal mode as this release does; the idle
// connection still reads its own file.
TEST(ConnectionReplacedFile, AProgramStartedMeanwhileReadsTheFileInPlaceAsItIs) {
    using namespace replaced;
    testing_support::ScratchFolder folder;
    const fs::path file = folder.path() / "bralo.sqlite", backup = folder.path() / "copia.sqlite";
    backupHolding(file, "vecchia");
    backupHolding(backup, "copia");
    db::Connection conn;
    conn.open(file.string());
    {
        const EarlierRelease earlier(file);
        conn.execute("INSERT INTO t VALUES ('nel registro')");
    }
    fs::rename(backup, file);

    const std::string all = "SELECT group_concat(x, ' ') FROM (SELECT x FROM t ORDER BY rowid)";
    testing_support::inChildProcess([] { return std::string(); },
                                    [&] {
                                        EarlierRelease started(file);
                                        EXPECT_EQ(started.text(all), "copia");
                                        started.run("PRAGMA journal_mode = DELETE; INSERT INTO t VALUES ('nuova')");
                                    });
    EXPECT_EQ(rows(conn), "vecchia nel registro");
    expectRefused(conn, file);
    conn.close();
    EXPECT_EQ(EarlierRelease(file).text(all), "copia nuova");
}

// The link at the path pointed to another file while a connection has the
// first one open, in either journal mode: every change (a statement, a
// script) is refused, by it and by every later connection of the program
// on the path, and neither file is written; the connection still reads the
// file it opened, and the log that another program keeps beside that file,
// still under its name, stays.
TEST(ConnectionReplacedFile, ALinkPointedElsewhereRefusesEveryChange) {
    using namespace replaced;
    for (const bool logMode : {false, true}) {
        SCOPED_TRACE(logMode ? "write-ahead log" : "rollback journal");
        testing_support::ScratchFolder folder;
        const fs::path first = folder.path() / "a.sqlite", second = folder.path() / "b.sqlite",
                       link = folder.path() / "bralo.sqlite";
        backupHolding(first, "a");
        backupHolding(second, "b");
        fs::create_symlink(first, link);
        db::Connection conn;
        conn.open(link.string());
        std::unique_ptr<EarlierRelease> earlier;
        if (logMode) earlier = std::make_unique<EarlierRelease>(first);
        conn.execute("INSERT INTO t VALUES ('prima')");
        const std::string bytesOfFirst = testing_support::bytesOf(first),
                          bytesOfSecond = testing_support::bytesOf(second);
        const testing_support::FileIdentity wal = fileIdentity(first.string() + "-wal"),
                                            shm = fileIdentity(first.string() + "-shm");
        EXPECT_EQ(wal.has_value() && shm.has_value(), logMode);
        fs::remove(link);
        fs::create_symlink(second, link);

        expectRefused([&] { conn.executeScript("INSERT INTO t VALUES ('da uno script');"); }, link);
        expectRefused(conn, link);
        EXPECT_EQ(rows(conn), "a prima");
        db::Connection later;
        later.open(link.string());
        EXPECT_EQ(rows(later), "b");
        expectRefused(later, link);
        later.close();
        conn.close();
        EXPECT_EQ(fileIdentity(first.string() + "-wal"), wal);
        EXPECT_EQ(fileIdentity(first.string() + "-shm"), shm);
        earlier.reset();
        EXPECT_TRUE(testing_support::bytesOf(first) == bytesOfFirst) << "a.sqlite written";
        EXPECT_TRUE(testing_support::bytesOf(second) == bytesOfSecond) << "b.sqlite written";
        db::Connection reader;
        reader.open(first.string());
        EXPECT_EQ(rows(reader), "a prima");
    }
}

// A folder on the way closed for a moment is no replaced file: a change is
// refused while it lasts, naming the folder that cannot be entered, and goes
// through once the folder opens, by the same connection and by later ones.
TEST(ConnectionReplacedFile, AFolderClosedForAMomentRefusesAChangeOnlyWhileItLasts) {
    using namespace replaced;
    const struct {
        const char* what;
        const char* closed;    // under the case's folder
        const char* database;  // the path the connection opens
        const char* linkedTo;  // where a link at that path leads, or null
    } cases[] = {
        {"the database's folder", "db", "db/bralo.sqlite", nullptr},
        {"a folder above it", "esterna", "esterna/db/bralo.sqlite", nullptr},
        {"the folder of the file a link leads to", "altrove", "bralo.sqlite", "altrove/db/vero.sqlite"},
    };
    if (auto skipped = testing_support::asUnprivilegedUser([&] {
            for (const auto& c : cases) {
                SCOPED_TRACE(c.what);
                const testing_support::ScratchFolder folder;
                const fs::path path = folder.path() / c.database, closed = folder.path() / c.closed;
                const fs::path file = c.linkedTo ? folder.path() / c.linkedTo : path;
                fs::create_directories(file.parent_path());
                backupHolding(file, "prima");
                if (c.linkedTo) fs::create_symlink(file, path);
                db::Connection conn;
                conn.open(path.string());
                EXPECT_EQ(rows(conn), "prima");

                fs::permissions(closed, fs::perms::none);
                try {
                    conn.execute("INSERT INTO t VALUES ('chiusa')");
                    ADD_FAILURE() << "written";
                } catch (const db::DbError& error) {
                    EXPECT_EQ(error.what(), "Scrittura nel database non riuscita: il file non si può raggiungere "
                                            "(mancano i permessi per entrare nella cartella " +
                                                closed.string() + ").\rDatabase: " + path.string() +
                                                "\rNessun dato è stato salvato: rendere raggiungibile quella "
                                                "cartella, poi ripetere l'operazione.");
                }
                EXPECT_FALSE(conn.fileSostituito());
                fs::permissions(closed, fs::perms::owner_all);

                conn.execute("INSERT INTO t VALUES ('aperta')");
                db::Connection later;
                later.open(path.string());
                later.execute("INSERT INTO t VALUES ('dopo')");
                EXPECT_EQ(rows(later), "prima aperta dopo");
            }
        }))
        GTEST_SKIP() << *skipped;
}

}  // namespace
