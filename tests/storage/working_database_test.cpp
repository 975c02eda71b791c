// The working database made from the supplied template: whole, writable by
// the user whatever the template's bits, and one database when several
// programs start together on a missing one.

#include "storage/working_database.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "session/config.h"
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
using testing_support::bytesOf;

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

class TemplateCopy : public ::testing::Test {
protected:
    void SetUp() override {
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
    EXPECT_EQ(bytesOf(target), bytesOf(modello));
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
    constexpr int programs = 6;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        fs::remove_all(target.parent_path());
        // Every program waits at the pipe until the last one is started.
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < programs; ++i) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(gate[1]);
                char go;
                (void)::read(gate[0], &go, 1);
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
                ::_exit(status);
            }
            children.push_back(child);
        }
        ::close(gate[0]);
        ::close(gate[1]);
        int created = 0, found = 0;
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            const int code = WEXITSTATUS(status);
            EXPECT_LE(code, 1) << "a program failed (" << code << ")";
            if (code == 0) ++created;
            if (code == 1) ++found;
        }
        EXPECT_EQ(created, 1);
        EXPECT_EQ(found, programs - 1);
        EXPECT_EQ(bytesOf(target), bytesOf(modello));
        EXPECT_TRUE(leftovers().empty());
    }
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

// A name near the longest the engine opens, though the copy's own name is
// longer: the check reads the copy in memory.
TEST_F(TemplateCopy, ANameAsLongAsTheEngineTakesIsMade) {
    fs::path folders = target.parent_path();
    while (folders.string().size() + 200 < 490 - 14) folders /= std::string(199, 'c');
    const fs::path longest = folders / (std::string(490 - folders.string().size() - 14, 'c') + "/bralo.sqlite");
    ASSERT_EQ(longest.string().size(), 490u);
    ASSERT_TRUE(storage::creaDaModello(modello.string(), longest.string()));
    db::Connection conn;
    conn.open(longest.string());
    EXPECT_EQ(conn.query("SELECT * FROM grande").recordCount(), 1);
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
    EXPECT_EQ(bytesOf(live), bytesOf(modello));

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
