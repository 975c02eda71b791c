#include "platform/db/connection.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/file_identity.h"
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

// What a new open of the path would change: a transaction under way, a
// file deleted, replaced or marked read-only for the engine, the link at
// the path pointed to another file. Of these, the path naming another file
// (or none) is the file replaced.
TEST(ConnectionReopen, ComeRiapertaOnlyWhileANewOpenWouldGiveTheSame) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(db::Connection&, const fs::path& file, const fs::path& link)> change;
        bool throughALink;  // the connection opens a link to the file
        bool same, replaced;
    };
    const auto nothing = [](db::Connection&, const fs::path&, const fs::path&) {};
    const auto replace = [](db::Connection&, const fs::path& f, const fs::path&) {
        const fs::path other = f.string() + ".altro";
        testing_support::createDatabaseFile(other);
        fs::rename(other, f);
    };
    const Case cases[] = {
        {"nothing changed", nothing, false, true, false},
        {"nothing changed, through a link", nothing, true, true, false},
        {"a transaction under way", [](db::Connection& c, const fs::path&, const fs::path&) { c.begin(); }, false,
         false, false},
        {"deleted", [](db::Connection&, const fs::path& f, const fs::path&) { fs::remove(f); }, false, false, true},
        {"replaced", replace, false, false, true},
        {"replaced, through a link", replace, true, false, true},
        {"the link pointed to another file",
         [](db::Connection&, const fs::path& f, const fs::path& link) {
             const fs::path other = f.string() + ".altro";
             testing_support::createDatabaseFile(other);
             fs::remove(link);
             fs::create_symlink(other, link);
         },
         true, false, true},
        {"marked read-only",
         [](db::Connection&, const fs::path& f, const fs::path&) { testing_support::makeReadOnlyForTheEngine(f); },
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScratchFolder folder;
        const fs::path file = folder.path() / "prova.sqlite", link = folder.path() / "collegamento.sqlite";
        testing_support::createDatabaseFile(file);
        fs::create_symlink(file, link);
        db::Connection conn;
        conn.open((c.throughALink ? link : file).string());
        conn.executeScript("CREATE TABLE t (x);");
        ASSERT_TRUE(conn.comeRiaperta());
        c.change(conn, file, link);
        EXPECT_EQ(conn.comeRiaperta(), c.same);
        EXPECT_EQ(conn.fileSostituito(), c.replaced);
    }
}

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

// A first statement that cannot make the working tables (another
// connection holds the file locked, past the wait for it) fails; the next
// one makes them, and its writes stay out of the file.
TEST(ConnectionWorkingTables, AreMadeByTheNextStatementWhenTheFirstFails) {
    testing_support::ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "lavoro.sqlite";
    testing_support::createDatabaseFile(file);
    db::Connection other;
    other.open(file.string());
    other.executeScript("CREATE TABLE stampa (NOMEMIX TEXT); INSERT INTO stampa VALUES ('del file');");

    db::Connection conn;
    conn.tabelleDiLavoro({"stampa"});
    conn.open(file.string());
    other.execute("BEGIN EXCLUSIVE");
    EXPECT_THROW(conn.query("SELECT count(*) FROM stampa"), db::DbError);
    other.commit();

    conn.execute("INSERT INTO stampa VALUES ('Ponte')");
    const std::string rows = "SELECT group_concat(NOMEMIX, ' ') FROM stampa";
    EXPECT_EQ(conn.query(rows).rows()[0][0].toText(), "Ponte");
    EXPECT_EQ(other.query(rows).rows()[0][0].toText(), "del file");
}

// A program of an earlier release on a database: it puts the file in
// write-ahead-log mode and holds it open so until it goes.
class EarlierRelease {
public:
    explicit EarlierRelease(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &handle_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
        run("PRAGMA journal_mode = WAL; SELECT count(*) FROM sqlite_master;");
    }
    ~EarlierRelease() { sqlite3_close(handle_); }
    EarlierRelease(const EarlierRelease&) = delete;
    EarlierRelease& operator=(const EarlierRelease&) = delete;
    void run(const std::string& sql) {
        if (sqlite3_exec(handle_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(handle_));
    }
    // The first column of the first row, as text.
    std::string text(const std::string& sql) {
        std::string first;
        const auto take = [](void* to, int, char** values, char**) {
            *static_cast<std::string*>(to) = values[0] ? values[0] : "";
            return 1;
        };
        sqlite3_exec(handle_, sql.c_str(), take, &first, nullptr);
        return first;
    }

private:
    sqlite3* handle_ = nullptr;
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
TEST_F(ConnectionTest, NoCommitStaysOnlyInALogBesideTheFile) {
    conn.executeScript("CREATE TABLE t (x);");
    conn.close();
    EarlierRelease(file).run("INSERT INTO t VALUES ('prima')");
    conn.open(file.string());
    conn.usaGiornaleDiRollback();
    db::Connection other;
    other.open(file.string());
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

// The files that must never be written over while a connection has the
// database open, however the path names them; known as long as any
// connection has it open, and only then.
TEST(OpenDatabaseFiles, AreKnownUnderEveryNameWhileAConnectionIsOpen) {
    namespace fs = std::filesystem;
    testing_support::ScratchFolder folder;
    const fs::path file = folder.path() / "prova.sqlite";
    testing_support::createDatabaseFile(file);
    fs::create_directory(folder.path() / "sotto");
    fs::create_symlink(file, folder.path() / "simbolico.pdf");
    fs::create_hard_link(file, folder.path() / "stesso.pdf");
    testing_support::createDatabaseFile(folder.path() / "altro.sqlite");
    const struct {
        fs::path path;
        bool ofDatabase;
    } cases[] = {
        {file, true},
        {folder.path() / "prova.sqlite-wal", true},
        {folder.path() / "prova.sqlite-shm", true},
        {folder.path() / "prova.sqlite-journal", true},
        {folder.path() / "sotto" / ".." / "prova.sqlite", true},
        {folder.path() / "simbolico.pdf", true},
        {folder.path() / "stesso.pdf", true},
        {folder.path() / "prova.sqlite.pdf", false},
        {folder.path() / "altro.sqlite", false},
        {folder.path(), false},
    };
    auto expectKnown = [&](bool open, const char* when) {
        for (const auto& c : cases) EXPECT_EQ(db::isFileOfOpenDatabase(c.path), open && c.ofDatabase) << c.path << when;
    };
    expectKnown(false, " before any open");
    db::Connection first, second;
    first.open(file.string());
    second.open(file.string());
    expectKnown(true, " with two connections");
    first.close();
    expectKnown(true, " with one connection");
    second.close();
    expectKnown(false, " after the last close");
}

// The file a connection opened through a link stays known after the link
// is pointed to another file.
TEST(OpenDatabaseFiles, TheFileOpenedThroughALinkStaysKnown) {
    namespace fs = std::filesystem;
    testing_support::ScratchFolder folder;
    const fs::path opened = folder.path() / "a.sqlite", other = folder.path() / "b.sqlite",
                   link = folder.path() / "bralo.sqlite";
    testing_support::createDatabaseFile(opened);
    testing_support::createDatabaseFile(other);
    fs::create_symlink(opened, link);
    db::Connection conn;
    conn.open(link.string());
    fs::remove(link);
    fs::create_symlink(other, link);
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        EXPECT_TRUE(db::isFileOfOpenDatabase(opened.string() + suffix)) << suffix;
}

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

}  // namespace
