// The working database made from the supplied template: whole, writable by
// the user whatever the template's bits, and one database when several
// programs start together on a missing one.

#include "storage/working_database.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "session/config.h"
#include "support/child_process.h"
#include "support/database_content.h"
#include "support/ended_writer.h"
#include "support/headless_application.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace {

// In a process of the test's that copies the template: the descriptor on
// which it tells that it reached the link that puts its copy in place,
// where it then waits to be ended.
int holdAtTheLink = -1;

}  // namespace

// The program's call, seen first by the linker: held where the test asks.
extern "C" int link(const char* from, const char* to) noexcept {
    if (holdAtTheLink >= 0) {
        (void)::write(holdAtTheLink, "l", 1);
        for (;;) ::pause();
    }
    return static_cast<int>(::syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}

namespace {

namespace fs = std::filesystem;
using testing_support::databaseContent;

// Sets the process's umask for the life of the object.
class UmaskScope {
public:
    explicit UmaskScope(mode_t mask) : saved_(::umask(mask)) {}
    ~UmaskScope() { ::umask(saved_); }
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;

private:
    mode_t saved_;
};

// Runs `program` in `count` child processes that start it together (each
// waits at a pipe until the last is started); their exit codes (1 for an
// exception).
std::vector<int> startTogether(int count, const std::function<int()>& program) {
    int gate[2];
    EXPECT_EQ(::pipe(gate), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t child = ::fork();
        if (child < 0) {
            ADD_FAILURE() << "no child process";
            break;
        }
        if (child == 0) {
            ::close(gate[1]);
            char go;
            (void)::read(gate[0], &go, 1);
            testing_support::endChild(program);
        }
        children.push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    std::vector<int> codes;
    for (const pid_t child : children) {
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    return codes;
}

// The most memory the process has used (since it was last reset), in KiB.
long peakMemoryKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

class TemplateCopy : public ::testing::Test {
protected:
    void SetUp() override { makeTemplate(); }

    void makeTemplate() {
        fs::copy_file(testing_support::templateDatabaseFile(), modello);
        db::Connection conn;
        conn.open(modello.string());
        // Large enough that a copy takes many writes.
        conn.executeScript("CREATE TABLE grande (riga TEXT, dati BLOB); INSERT INTO grande VALUES ('modello', "
                           "zeroblob(400000));");
    }

    std::vector<fs::path> leftovers() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(target.parent_path()))
            if (entry.path() != target) found.push_back(entry.path());
        return found;
    }

    testing_support::ScratchFolder folder;
    fs::path modello = folder.path() / "modello.sqlite";
    fs::path target = folder.path() / "dati" / "korvane" / "bralo.sqlite";
};

TEST_F(TemplateCopy, CopiesOnlyWhenMissingAndLeavesADatabaseThereAlone) {
    ASSERT_TRUE(storage::creaDaModello(modello.string(), target.string()));
    EXPECT_EQ(databaseContent(target), databaseContent(modello));
    EXPECT_TRUE(leftovers().empty());
    {
        db::Connection conn;
        conn.open(target.string());
        conn.execute("INSERT INTO grande (riga) VALUES (?)", {"mia"});
    }
    EXPECT_FALSE(storage::creaDaModello(modello.string(), target.string()));
    db::Connection conn;
    conn.open(target.string());
    EXPECT_EQ(conn.query("SELECT * FROM grande").recordCount(), 2);
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(TemplateCopy, AReadOnlyTemplateGivesADatabaseTheUserMayWrite) {
    fs::permissions(modello, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    for (mode_t mask : {mode_t{022}, mode_t{077}}) {
        SCOPED_TRACE(mask);
        UmaskScope umask(mask);
        fs::remove(target);
        ASSERT_TRUE(storage::creaDaModello(modello.string(), target.string()));
        struct stat info {};
        ASSERT_EQ(::stat(target.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0644 & ~mask);
        db::Connection conn;
        conn.open(target.string());
        EXPECT_EQ(conn.execute("UPDATE grande SET riga = ?", {"scritta"}), 1);
    }
}

// The database the program makes is in rollback-journal mode, whatever the
// template's, so nothing stands beside it between its changes.
TEST_F(TemplateCopy, TheDatabaseMadeIsInRollbackJournalMode) {
    testing_support::leaveInLogMode(modello);
    ASSERT_TRUE(storage::creaDaModello(modello.string(), target.string()));
    db::Connection conn;
    conn.open(target.string());
    EXPECT_EQ(conn.query("PRAGMA journal_mode").field("journal_mode"), db::Value("delete"));
    conn.execute("UPDATE grande SET riga = ?", {"scritta"});
    EXPECT_EQ(testing_support::besideTheFile(target), std::vector<std::string>{});
}

TEST_F(TemplateCopy, ProgramsStartingTogetherEndWithOneWholeDatabase) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        fs::remove_all(target.parent_path());
        int created = 0, found = 0;
        for (const int code : startTogether(6, [&] {
                 int status = 2;
                 try {
                     status = storage::creaDaModello(modello.string(), target.string()) ? 0 : 1;
                     // The program goes on with the database it found.
                     db::Connection conn;
                     conn.open(target.string());
                     if (conn.query("SELECT * FROM grande").recordCount() != 1) status = 3;
                 } catch (...) {
                     status = 4;
                 }
                 return status;
             })) {
            EXPECT_LE(code, 1) << "a program failed (" << code << ")";
            if (code == 0) ++created;
            if (code == 1) ++found;
        }
        EXPECT_EQ(created, 1);
        EXPECT_EQ(found, 5);
        EXPECT_EQ(databaseContent(target), databaseContent(modello));
        EXPECT_TRUE(leftovers().empty());
    }
}

// Every file in the folder (not below it) with its bytes; the log's index
// by its name alone, as every reader of the log writes in it.
std::vector<std::pair<std::string, std::string>> filesIn(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            all.emplace_back(entry.path(),
                             entry.path().string().ends_with("-shm") ? "" : testing_support::bytesOf(entry.path()));
    std::sort(all.begin(), all.end());
    return all;
}

// The database made holds what the engine reads in the template, the
// committed rows of its write-ahead log included, whether the log's index
// is beside it or not; nothing is made beside the template.
TEST_F(TemplateCopy, TheDatabaseMadeHoldsWhatTheEngineReadsInTheTemplate) {
    for (const bool withIndex : {true, false}) {
        SCOPED_TRACE(withIndex ? "the log with its index" : "the log without its index");
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        makeTemplate();
        testing_support::endedMidway(modello, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                                              "INSERT INTO grande VALUES ('nel registro', NULL);");
        ASSERT_EQ(testing_support::besideTheFile(modello), (std::vector<std::string>{"-wal", "-shm"}));
        if (!withIndex) fs::remove(modello.string() + "-shm");
        const auto before = filesIn(folder.path());

        ASSERT_TRUE(storage::creaDaModello(modello.string(), target.string()));
        EXPECT_EQ(filesIn(folder.path()), before);
        EXPECT_EQ(databaseContent(target), databaseContent(modello));
        db::Connection conn;
        conn.open(target.string());
        EXPECT_EQ(conn.query("SELECT count(*) AS n FROM grande WHERE riga = 'nel registro'").field("n"), db::Value(1));
        EXPECT_EQ(conn.query("PRAGMA integrity_check").field("integrity_check"), db::Value("ok"));
        EXPECT_EQ(conn.query("PRAGMA journal_mode").field("journal_mode"), db::Value("delete"));
    }
}

// A writer that ended while its change was half in the file leaves a
// journal the engine rolls back only by writing the template: the template
// is named with why, as it stands, and nothing is made (copied as it lies
// on disk, it would be a damaged database told as made).
TEST_F(TemplateCopy, ATemplateWithAChangeLeftHalfwayIsNamedAndNothingIsMade) {
    testing_support::endedMidway(
        modello, "PRAGMA cache_size = 2; BEGIN; "
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                 "INSERT INTO aggregati (codice) SELECT 'X' || i FROM n; UPDATE Help SET rowid = rowid;");
    ASSERT_EQ(testing_support::besideTheFile(modello), std::vector<std::string>{"-journal"});
    const auto before = filesIn(folder.path());
    try {
        storage::creaDaModello(modello.string(), target.string());
        ADD_FAILURE() << "copied";
    } catch (const storage::ModelloIlleggibile& e) {
        EXPECT_EQ(e.perche(), "accanto al file c'è il giornale di una modifica rimasta a metà, che si può annullare "
                              "solo scrivendo nel file");
    }
    EXPECT_EQ(filesIn(folder.path()), before);
}

// The template is read a page at a time and only what the database made
// needs is written: a large template takes little memory, and a file that
// is no database, however large, is neither held in memory nor written.
TEST_F(TemplateCopy, TheCopyTakesLittleMemoryWhateverTheTemplatesSize) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool made;
    };
    const Case cases[] = {
        {"a database of 64 MB",
         [](const fs::path& f) {
             db::Connection conn;
             conn.open(f.string());
             conn.execute("INSERT INTO grande VALUES ('grande', zeroblob(64 * 1024 * 1024))");
         },
         true},
        {"a file of 4 GiB, no database, with nothing on disk",
         [](const fs::path& f) {
             std::ofstream(f, std::ios::trunc);
             fs::resize_file(f, 4ULL << 30);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(target.parent_path());
        c.make(modello);
        testing_support::inChildProcessWithin(120, [&] {
            // The peak of the memory the process uses, from here on.
            std::ofstream("/proc/self/clear_refs") << "5";
            const long before = peakMemoryKb();
            if (c.made) {
                EXPECT_TRUE(storage::creaDaModello(modello.string(), target.string()));
            } else {
                // A write past this size ends in a refusal.
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{16 << 20, 16 << 20};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                EXPECT_THROW(storage::creaDaModello(modello.string(), target.string()), storage::ModelloNonValido);
            }
            EXPECT_LT(peakMemoryKb() - before, 24 * 1024);
        });
        EXPECT_EQ(fs::exists(target), c.made);
        if (c.made) {
            EXPECT_EQ(databaseContent(target), databaseContent(modello));
        }
        fs::remove(modello);
        fs::copy_file(testing_support::templateDatabaseFile(), modello);
    }
}

// Starts that refuse a template together, into a folder that is not there
// yet, leave nothing: not even the folder.
TEST_F(TemplateCopy, StartsRefusingATemplateTogetherLeaveNothing) {
    std::ofstream(modello, std::ios::trunc) << "PATH=/tmp\n";
    for (const int code : startTogether(6, [&] {
             try {
                 storage::creaDaModello(modello.string(), target.string());
             } catch (const storage::ModelloNonValido&) {
                 return 0;
             }
             return 1;
         }))
        EXPECT_EQ(code, 0);
    EXPECT_FALSE(fs::exists(target.parent_path().parent_path()));
}

// A template that is no database of the program's is refused, naming why,
// whether the folder was there or made for the copy: nothing is left.
TEST_F(TemplateCopy, ATemplateThatIsNoDatabaseOfTheProgramLeavesNothing) {
    std::ofstream(modello, std::ios::trunc) << "PATH=/tmp\n";
    EXPECT_THROW(storage::creaDaModello(modello.string(), target.string()), storage::ModelloNonValido);
    EXPECT_FALSE(fs::exists(target.parent_path().parent_path()));
    fs::create_directories(target.parent_path());
    fs::remove(modello);
    testing_support::createDatabaseFile(modello);
    try {
        storage::creaDaModello(modello.string(), target.string());
        ADD_FAILURE() << "copied";
    } catch (const storage::ModelloNonValido& e) {
        EXPECT_STREQ(e.what(), "il file non contiene nessuna delle tabelle del programma");
    }
    EXPECT_TRUE(fs::is_empty(target.parent_path()));
}

// A path near the longest the engine opens, and a file name as long as one
// the engine can keep its journal beside, though the copy's name is longer
// than the file's: the copy's name is cut to fit its folder, and the engine
// reaches the copy through its descriptor, never by that name.
TEST_F(TemplateCopy, ANameAsLongAsTheEngineTakesIsMade) {
    fs::path folders = target.parent_path();
    while (folders.string().size() + 200 < 490 - 14) folders /= std::string(199, 'c');
    const fs::path longestPath = folders / (std::string(490 - folders.string().size() - 14, 'c') + "/bralo.sqlite");
    ASSERT_EQ(longestPath.string().size(), 490u);
    const fs::path longestName = target.parent_path() / (std::string(255 - 8 - 7, 'n') + ".sqlite");
    for (const fs::path& longest : {longestPath, longestName}) {
        SCOPED_TRACE(longest.string().size());
        ASSERT_TRUE(storage::creaDaModello(modello.string(), longest.string()));
        db::Connection conn;
        conn.open(longest.string());
        EXPECT_EQ(conn.query("SELECT * FROM grande").recordCount(), 1);
        conn.execute("UPDATE grande SET riga = 'scritta'");
    }
    // One byte more and the engine's journal would not fit beside it: no
    // database in which nothing could be saved is made.
    const fs::path tooLong = target.parent_path() / (std::string(255 - 8 - 7 + 1, 'n') + ".sqlite");
    try {
        storage::creaDaModello(modello.string(), tooLong.string());
        ADD_FAILURE() << "made";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code().value(), ENAMETOOLONG);
    }
    EXPECT_FALSE(fs::exists(tooLong));
}

TEST_F(TemplateCopy, AFolderThatCannotBeMadeIsAFileSystemError) {
    std::ofstream(folder.path() / "file") << "x";
    EXPECT_THROW(storage::creaDaModello(modello.string(), (folder.path() / "file" / "bralo.sqlite").string()),
                 std::system_error);
    const std::string tooLong = (folder.path() / (std::string(5000, 'd') + ".sqlite")).string();
    EXPECT_THROW(storage::creaDaModello(modello.string(), tooLong), std::system_error);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

// A start removes the copies that programs ended while copying left (their
// lock went with them), never one a live program is writing, nor a file of
// another name.
TEST_F(TemplateCopy, AStartRemovesTheCopiesNoLiveProgramIsWriting) {
    testing_support::FreshSession session;
    session::config() = session::Config{target.parent_path().string() + "/", "bralo", false};
    fs::create_directories(target.parent_path());
    const std::vector<std::string> others = {"bralo.sqlite.tmp", "bralo.sqlite.12-x.tmp", "altro.sqlite.1-2.tmp",
                                             "bralo.sqlite-12-3.tmp", "bralo.sqlite.1-2.tmp.txt"};
    for (const std::string& name : others) std::ofstream(target.parent_path() / name) << "x";
    std::ofstream(target.parent_path() / "bralo.sqlite.1-2.tmp") << "a copy its program left";

    // A program copying the template, held where it puts the whole copy in
    // place: it has written its copy and still holds it.
    int held[2];
    ASSERT_EQ(::pipe(held), 0);
    const pid_t copying = ::fork();
    ASSERT_GE(copying, 0);
    if (copying == 0) {
        ::close(held[0]);
        holdAtTheLink = held[1];
        try {
            storage::creaDaModello(modello.string(), target.string());
        } catch (...) {}
        ::_exit(0);
    }
    ::close(held[1]);
    char reached = 0;
    ASSERT_EQ(::read(held[0], &reached, 1), 1) << "the copying program never reached the link";
    ::close(held[0]);
    const std::string prefix = "bralo.sqlite." + std::to_string(copying) + "-";
    fs::path live;
    for (const fs::path& f : leftovers())
        if (f.filename().string().rfind(prefix, 0) == 0) live = f;
    ASSERT_FALSE(live.empty());
    EXPECT_EQ(databaseContent(live), databaseContent(modello));

    const storage::EsitoDatabase made = storage::preparaDatabase(modello.string(), "init.ini");
    EXPECT_EQ(made.stato, storage::EsitoDatabase::Stato::Creato) << made.messaggio;
    EXPECT_FALSE(fs::exists(target.parent_path() / "bralo.sqlite.1-2.tmp"));
    EXPECT_TRUE(fs::exists(live));

    ::kill(copying, SIGKILL);
    ::waitpid(copying, nullptr, 0);
    storage::preparaDatabase(modello.string(), "init.ini");
    EXPECT_FALSE(fs::exists(live));
    for (const std::string& name : others) EXPECT_TRUE(fs::exists(target.parent_path() / name)) << name;
    db::Connection conn;
    conn.open(target.string());
    EXPECT_EQ(conn.query("SELECT riga FROM grande").rows().at(0).at(0).toText(), "modello");
}

}  // namespace
