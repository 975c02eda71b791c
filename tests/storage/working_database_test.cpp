// The working database made from the supplied template: whole, writable by
// the user whatever the template's bits, and one database when several
// programs start together on a missing one.

#include "storage/working_database.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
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
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/connection.h"
#include "platform/files/file_beside.h"
#include "session/config.h"
#include "support/child_process.h"
#include "support/copy_mark.h"
#include "support/database_content.h"
#include "support/ended_writer.h"
#include "support/headless_application.h"
#include "support/held_process.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace {

// In a process of the test's that copies the template: where it stops,
// the descriptor on which it tells that it got there, and the one it then
// reads until the test lets it go on (or ends it).
enum class HoldAt { FirstWrite, CopysStart, CopysEnd, Sync, HeaderSync };
HoldAt holdAt = HoldAt::CopysEnd;
int toldThere = -1;
int goOnAt = -1;

void holdIfAt(HoldAt here) {
    if (toldThere < 0 || holdAt != here) return;
    (void)::write(std::exchange(toldThere, -1), "h", 1);
    char go = 0;
    (void)::read(goOnAt, &go, 1);
}

// The file system makes no file without a name (as a network's or a
// memory card's): the system has no names for the process's descriptors.
bool noUnnamedFiles = false;

// Runs once where the program makes the database's folder: between the
// check of the template and its copy.
std::function<void()> atTheFolder;

}  // namespace

// The program's calls, seen first by the linker: held, refused or joined
// where the test asks.
// Before the copy's first page.
extern "C" sqlite3_backup* sqlite3_backup_init(sqlite3* to, const char* toName, sqlite3* from, const char* fromName) {
    holdIfAt(HoldAt::CopysStart);
    static const auto engines = reinterpret_cast<sqlite3_backup* (*)(sqlite3*, const char*, sqlite3*, const char*)>(
        ::dlsym(RTLD_NEXT, "sqlite3_backup_init"));
    return engines(to, toName, from, fromName);
}

// Every page written, the copy not synced yet.
extern "C" int sqlite3_backup_finish(sqlite3_backup* backup) {
    holdIfAt(HoldAt::CopysEnd);
    static const auto engines = reinterpret_cast<int (*)(sqlite3_backup*)>(::dlsym(RTLD_NEXT, "sqlite3_backup_finish"));
    return engines(backup);
}

// Before the copy's first byte: its mark, where it has a name.
extern "C" ssize_t pwrite(int fd, const void* bytes, size_t count, off_t at) {
    holdIfAt(HoldAt::FirstWrite);
    return static_cast<ssize_t>(::syscall(SYS_pwrite64, fd, bytes, count, at));
}

// The copy's first sync: of every page, which is the long one.
extern "C" int fsync(int fd) {
    holdIfAt(HoldAt::Sync);
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

// The sync of the engine's header, written back where the mark was: the
// copy is whole and bears the mark beside its bytes alone.
extern "C" int fdatasync(int fd) {
    holdIfAt(HoldAt::HeaderSync);
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

extern "C" int access(const char* path, int mode) noexcept {
    if (noUnnamedFiles && std::string_view(path) == "/proc/self/fd") {
        errno = ENOENT;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_faccessat, AT_FDCWD, path, mode));
}

extern "C" int mkdir(const char* path, mode_t mode) noexcept {
    if (atTheFolder) std::exchange(atTheFolder, nullptr)();
    return static_cast<int>(::syscall(SYS_mkdirat, AT_FDCWD, path, mode));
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
        EXPECT_STREQ(e.what(), "accanto al file c'è il giornale di una modifica rimasta a metà, che si può annullare "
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
    } catch (const storage::NomeTroppoLungo& e) {
        EXPECT_EQ(e.lunghezza(), 248u);
        EXPECT_EQ(e.massimo(), 247u);
    }
    EXPECT_FALSE(fs::exists(tooLong));
}

TEST_F(TemplateCopy, AFolderThatCannotBeMadeIsAFileSystemError) {
    std::ofstream(folder.path() / "file") << "x";
    EXPECT_THROW(storage::creaDaModello(modello.string(), (folder.path() / "file" / "bralo.sqlite").string()),
                 std::system_error);
    const std::string tooLong = (folder.path() / std::string(5000, 'd') / "bralo.sqlite").string();
    EXPECT_THROW(storage::creaDaModello(modello.string(), tooLong), std::system_error);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

// Files of the user's whose names have the shape of a copy's: a note, a
// file only to be read, another user's, a database of the user's, a file
// marked for another copy's name, one named after the start of a long
// database name, one marked for its name that has a second name
// elsewhere. A start, whether it makes the database or finds it,
// removes none of them.
TEST_F(TemplateCopy, AStartRemovesNoFileOfTheUsers) {
    testing_support::FreshSession session;
    const fs::path data = target.parent_path();
    fs::create_directories(data);
    const std::string longName(240 - 7, 'n');
    struct Case {
        std::string name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"bralo.sqlite.20241216-0930.tmp", "appunti"},  {"bralo.sqlite.5-6.tmp", "da leggere soltanto"},
        {"bralo.sqlite.7-8.tmp", "di un altro utente"}, {"bralo.sqlite.9-10.tmp", testing_support::bytesOf(modello)},
        {"bralo.sqlite.11-12.tmp", "Korvane:0000000d"}, {longName.substr(0, 234) + ".20241216-093000.tmp", "appunti"},
        {"bralo.sqlite.15-16.tmp", "Korvane:00000010"},
    };
    for (const Case& c : cases) std::ofstream(data / c.name, std::ios::binary) << c.bytes;
    // Bearing its name's mark, but a file of two names: the other is the user's.
    fs::create_hard_link(data / cases.back().name, folder.path() / "copia.txt");
    fs::permissions(data / cases[1].name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Root's test gives it to nobody; a user's is the user's own, unmarked.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown((data / cases[2].name).c_str(), 65534, 65534), 0);
    }
    for (const std::string& db : {std::string("bralo"), longName}) {
        for (const bool there : {false, true}) {
            SCOPED_TRACE(db.size());
            SCOPED_TRACE(there ? "the database there" : "the database made");
            session::config() = session::Config{data.string() + "/", db, false};
            const storage::EsitoDatabase esito = storage::preparaDatabase(modello.string(), "init.ini");
            EXPECT_EQ(esito.stato,
                      there ? storage::EsitoDatabase::Stato::Pronto : storage::EsitoDatabase::Stato::Creato)
                << esito.messaggio;
            for (const Case& c : cases) {
                ASSERT_TRUE(fs::exists(data / c.name)) << c.name;
                EXPECT_EQ(testing_support::bytesOf(data / c.name), c.bytes) << c.name;
            }
        }
    }
}

// A program of the test's that copies the template, held `where` the test
// asks: ended at end() or, whatever the test does first, when the object
// goes; or let go on at goOn(), which tells what its copy did: 0 when it put
// its copy in place, 1 when it found a database there, 2 when it failed.
class HeldCopier : public testing_support::HeldProcess {
public:
    HeldCopier(const fs::path& modello, const fs::path& target, bool unnamed, HoldAt where)
        : HeldProcess([&](int there, int on) {
              holdAt = where;
              toldThere = there;
              goOnAt = on;
              noUnnamedFiles = !unnamed;
              try {
                  return storage::creaDaModello(modello.string(), target.string()) ? 0 : 1;
              } catch (...) {
                  return 2;
              }
          }) {}
};

// The file system makes no file with no name, for the life of the object.
class NoUnnamedFiles {
public:
    explicit NoUnnamedFiles(bool none) { noUnnamedFiles = none; }
    ~NoUnnamedFiles() { noUnnamedFiles = false; }
    NoUnnamedFiles(const NoUnnamedFiles&) = delete;
    NoUnnamedFiles& operator=(const NoUnnamedFiles&) = delete;
};

// A program ended while it copies (before its first byte, before the
// first page, with every page written, in the sync of the whole copy):
// where the file system makes files with no name the copy has none, so
// nothing is left; elsewhere the copy is empty or bears the program's mark
// until it is on disk, and a start removes it, but never while a live
// program writes it. The next start makes the
// database whole, in the same way.
TEST_F(TemplateCopy, ACopyAProgramEndedWhileMakingLeavesNothing) {
    const bool attributesKept = testing_support::keepsAttributes(folder.path());
    for (const bool unnamed : {true, false}) {
        for (const HoldAt where :
             {HoldAt::FirstWrite, HoldAt::CopysStart, HoldAt::CopysEnd, HoldAt::Sync, HoldAt::HeaderSync}) {
            SCOPED_TRACE(unnamed ? "a copy with no name" : "a copy with a name of its own");
            SCOPED_TRACE(where == HoldAt::FirstWrite   ? "before its first byte"
                         : where == HoldAt::CopysStart ? "before the first page"
                         : where == HoldAt::CopysEnd   ? "every page written"
                         : where == HoldAt::Sync       ? "in the sync"
                                                       : "in the sync of its header, written back");
            // A copy with no name bore no mark. Where the file system keeps
            // no attributes, the bytes bear the only mark, and a start ended
            // once the header is back leaves a whole copy that no start can
            // tell from the user's.
            if (where == HoldAt::HeaderSync && (unnamed || !attributesKept)) continue;
            testing_support::FreshSession session;
            session::config() = session::Config{target.parent_path().string() + "/", "bralo", false};
            fs::remove_all(target.parent_path());
            const NoUnnamedFiles named(!unnamed);
            HeldCopier copying(modello, target, unnamed, where);
            ASSERT_TRUE(copying.held()) << "the copying program never got there";
            const std::vector<fs::path> live = leftovers();
            ASSERT_EQ(live.size(), unnamed ? 0u : 1u);
            if (!unnamed) {
                const std::string bytes = testing_support::bytesOf(live.front()).substr(0, 8);
                EXPECT_EQ(bytes, where == HoldAt::FirstWrite   ? ""
                                 : where == HoldAt::HeaderSync ? "SQLite f"
                                                               : "Korvane:");
                if (attributesKept) {
                    EXPECT_EQ(testing_support::markBeside(live.front()),
                              files::segnoDelNome(live.front().filename().string()));
                }
                // A start meanwhile makes the database and leaves the copy.
                const storage::EsitoDatabase made = storage::preparaDatabase(modello.string(), "init.ini");
                EXPECT_EQ(made.stato, storage::EsitoDatabase::Stato::Creato) << made.messaggio;
                EXPECT_TRUE(fs::exists(live.front()));
                fs::remove(target);
            }
            copying.end();
            const storage::EsitoDatabase next = storage::preparaDatabase(modello.string(), "init.ini");
            EXPECT_EQ(next.stato, storage::EsitoDatabase::Stato::Creato) << next.messaggio;
            EXPECT_TRUE(leftovers().empty());
            EXPECT_EQ(databaseContent(target), databaseContent(modello));
            EXPECT_EQ(testing_support::bytesOf(target).substr(0, 16), std::string("SQLite format 3\0", 16));
            EXPECT_EQ(testing_support::markBeside(target), "") << "the database in place bears the copy's mark";
        }
    }
}

// A copy put in its place never takes the place of a database another
// start put there meanwhile, which may already hold a change: that one
// stays, and the copy goes.
TEST_F(TemplateCopy, ACopyNeverReplacesTheDatabaseAnotherStartMade) {
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "a copy with no name" : "a copy with a name of its own");
        fs::remove_all(target.parent_path());
        const NoUnnamedFiles named(!unnamed);
        HeldCopier copying(modello, target, unnamed, HoldAt::CopysEnd);
        ASSERT_TRUE(copying.held()) << "the copying program never got there";
        ASSERT_TRUE(storage::creaDaModello(modello.string(), target.string()));
        {
            db::Connection conn;
            conn.open(target.string());
            conn.execute("INSERT INTO grande (riga) VALUES (?)", {"scritta"});
        }
        EXPECT_EQ(copying.goOn(), 1);
        db::Connection conn;
        conn.open(target.string());
        EXPECT_EQ(conn.query("SELECT count(*) AS n FROM grande WHERE riga = 'scritta'").field("n"), db::Value(1));
        EXPECT_TRUE(leftovers().empty());
    }
}

// A start ended between the link that put its copy in place and the
// removal of the copy's own name (on a file system without a rename that
// never replaces) leaves that name as a second name of the database: the
// next start removes the name, never while a live program holds it, and
// the database stays.
TEST_F(TemplateCopy, ASecondNameOfTheDatabaseLeftByAStartGoes) {
    testing_support::FreshSession session;
    session::config() = session::Config{target.parent_path().string() + "/", "bralo", false};
    ASSERT_TRUE(storage::creaDaModello(modello.string(), target.string()));
    const fs::path second = target.parent_path() / "bralo.sqlite.4242-17.tmp";
    fs::create_hard_link(target, second);
    {
        const int held = ::open(second.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        EXPECT_EQ(storage::preparaDatabase(modello.string(), "init.ini").stato, storage::EsitoDatabase::Stato::Pronto);
        EXPECT_TRUE(fs::exists(second)) << "removed while held";
        ::close(held);
    }
    EXPECT_EQ(storage::preparaDatabase(modello.string(), "init.ini").stato, storage::EsitoDatabase::Stato::Pronto);
    EXPECT_FALSE(fs::exists(second));
    EXPECT_EQ(fs::hard_link_count(target), 1u);
    EXPECT_EQ(databaseContent(target), databaseContent(modello));
}

// The check and the copy read one state of the template: a commit another
// program makes between them (the template in write-ahead-log mode, where a
// writer goes on meanwhile) reaches neither.
TEST_F(TemplateCopy, TheCheckAndTheCopyReadOneStateOfTheTemplate) {
    testing_support::leaveInLogMode(modello);
    const auto before = databaseContent(modello);
    atTheFolder = [&] {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(modello.c_str(), &other), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(other, "DROP TABLE grande; DROP TABLE MIXFILE", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
    };
    ASSERT_TRUE(storage::creaDaModello(modello.string(), target.string()));
    EXPECT_FALSE(atTheFolder) << "the folder was there";
    EXPECT_EQ(databaseContent(target), before);
    EXPECT_NE(databaseContent(modello), before);
}

// The engine's check finds the template damaged where its layout is whole
// (the pages of the help texts overwritten, indexes that do not match
// their tables, a file shorter than its database): refused, and nothing
// made. A file longer than its database is made, whole.
TEST_F(TemplateCopy, ADamagedTemplateIsRefusedAndNothingIsMade) {
    const auto pages = [&] { return static_cast<long>(fs::file_size(modello) / 4096); };
    const auto overwrite = [&](long page, const std::string& bytes) {
        std::fstream file(modello, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(page * 4096);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    const auto randomPage = [] {
        std::string bytes(4096, '\0');
        std::mt19937 random(7);
        for (char& c : bytes) c = static_cast<char>(random());
        return bytes;
    };
    // Two indexes each in the other's place: every page is sound, but a
    // look-up through either finds rows that are not in its table.
    const auto swapIndexes = [&](const char* one, const char* other) {
        db::Connection conn;
        conn.open(modello.string());
        const db::Value first =
            conn.query("SELECT rootpage FROM sqlite_master WHERE name = ?", {one}).field("rootpage");
        const db::Value second =
            conn.query("SELECT rootpage FROM sqlite_master WHERE name = ?", {other}).field("rootpage");
        conn.executeScript("PRAGMA writable_schema = ON");
        conn.execute("UPDATE sqlite_master SET rootpage = ? WHERE name = ?", {second, one});
        conn.execute("UPDATE sqlite_master SET rootpage = ? WHERE name = ?", {first, other});
        ASSERT_EQ(conn.query("PRAGMA quick_check").field("quick_check"), db::Value("ok"));
    };
    const auto cut = [&](std::uintmax_t bytes) { fs::resize_file(modello, bytes); };
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* why;
    };
    const char* const errors = "il controllo delle sue pagine e dei suoi indici ha trovato errori";
    const Case cases[] = {
        {"the last page overwritten", [&] { overwrite(pages() - 1, randomPage()); }, errors},
        {"a page in the middle overwritten", [&] { overwrite(pages() / 2, randomPage()); }, errors},
        {"three pages zeroed", [&] { overwrite(pages() / 3, std::string(3 * 4096, '\0')); }, errors},
        {"a file of 4 GiB, holes past the database, which its header counts",
         [&] {
             fs::resize_file(modello, 4ULL << 30);
             std::fstream file(modello, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(28);
             const char count[4] = {0, 0x10, 0, 0};
             file.write(count, 4);
         },
         errors},
        {"the indexes of two reference tables swapped",
         [&] { swapIndexes("sqlite_autoindex_perditaLavor_1", "sqlite_autoindex_tempScassero_1"); }, errors},
        {"the indexes of the archive and the saved designs swapped",
         [&] {
             {
                 db::Connection conn;
                 conn.open(modello.string());
                 conn.execute("INSERT INTO aggregati (codice) VALUES ('S4')");
                 conn.execute("INSERT INTO MIXFILE (NOMEMIX) VALUES ('Ponte')");
             }
             swapIndexes("sqlite_autoindex_aggregati_1", "sqlite_autoindex_MIXFILE_1");
         },
         errors},
        {"cut short by whole pages", [&] { cut(fs::file_size(modello) - 3 * 4096); }, errors},
        {"cut short in its last page, where its bytes were zeros", [&] { cut(fs::file_size(modello) - 1000); },
         "il file è troncato: la sua ultima pagina è incompleta"},
        {"cut short in its header", [&] { cut(60); }, errors},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(modello);
        makeTemplate();
        c.damage();
        try {
            storage::creaDaModello(modello.string(), target.string());
            ADD_FAILURE() << "made";
        } catch (const storage::ModelloDanneggiato& e) {
            EXPECT_STREQ(e.what(), c.why);
        }
        EXPECT_FALSE(fs::exists(target.parent_path().parent_path()));
    }
    // Bytes past the pages its header counts are none of the database's.
    for (const std::uintmax_t more : {std::uintmax_t{8 * 4096}, std::uintmax_t{1000}}) {
        SCOPED_TRACE(more);
        fs::remove(modello);
        fs::remove_all(target.parent_path());
        makeTemplate();
        const auto whole = databaseContent(modello);
        fs::resize_file(modello, fs::file_size(modello) + more);
        ASSERT_TRUE(storage::creaDaModello(modello.string(), target.string()));
        EXPECT_EQ(databaseContent(target), whole);
        EXPECT_EQ(fs::file_size(target), fs::file_size(modello) - more);
    }
}

}  // namespace