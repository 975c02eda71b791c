// A database the user may only read, in both journal modes and both
// editions: announced at start, consulted (designs listed and loaded, the
// aggregate archive listed, a design run up to its first save), changes
// refused in words, nothing left beside it; and once file and folder may be
// written again, a start as usual and changes that go through. Run as an
// unprivileged user, since root ignores permission bits.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "script_runner.h"
#include "session/session.h"
#include "support/child_process.h"
#include "support/design_roads.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"
#include "support/temporary_folder_for_nobody.h"

namespace {

namespace fs = std::filesystem;
using testing_support::bytesOf;

std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> split(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

const char* editionLine(session::Edition edition) {
    return edition == session::Edition::Current ? "edition current" : "edition earlier";
}

// Runs a scenario script on the database, in the edition; its report goes
// into the test's output when an expectation fails.
void runScript(session::Edition edition, const fs::path& database, const std::string& script,
               const std::string& templateDatabase) {
    std::vector<std::string> lines = {editionLine(edition), "database " + database.string()};
    for (const std::string& line : split(script)) lines.push_back(line);
    std::ostringstream report;
    const scenario::Result result = scenario::runScript(lines, templateDatabase, report);
    EXPECT_TRUE(result.failed == 0 && !result.commandFailed) << report.str();
}

void setJournalMode(const fs::path& database, const char* mode) {
    db::Connection conn;
    conn.open(database.string());
    EXPECT_EQ(conn.query(std::string("PRAGMA journal_mode = ") + mode).rows()[0][0].toText(), mode);
}

void setMode(const fs::path& path, mode_t mode) { ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path; }

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\r' ? std::string("\\r") : std::string(1, c);
    return out;
}

std::string refusal(const fs::path& database) {
    return escaped("Errore: Scrittura nel database non riuscita: il file o la sua cartella sono in sola lettura.\r"
                   "Database: " +
                   database.string() +
                   "\rNessun dato è stato salvato: rendere scrivibili il file e la sua cartella, poi ripetere "
                   "l'operazione.");
}

std::string announcement(const fs::path& database) {
    return escaped("Il database è in sola lettura: si possono consultare progetti e aggregati, ma nessuna modifica "
                   "potrà essere salvata.\rDatabase: " +
                   database.string() + "\r\rPer lavorare, rendere scrivibili il file e la sua cartella");
}

// Consulting a database that may only be read, and a change refused.
std::string consultation(const fs::path& database) {
    return "expect message ~ " + announcement(database) +
           "\n"
           "menu Carica\n"
           "expect frmElenco.List1.Items = PONTE SUD\n"
           "pick frmElenco.List1 PONTE SUD\n"
           "click frmElenco.cmdConferm\n"
           "expect frmMDI.nomeFile = PONTE SUD\n"
           "expect open frmStampaVapore = True\n"
           "expect report frmStampaVapore ~ \\rMix Design: PONTE SUD\\r\n"
           "close frmStampaVapore\n"
           "expect open frmStampaFat = True\n"
           "close frmStampaFat\n"
           "menu Aggregati\n"
           "expect frmElencoAggregati.lstAggregati.Items = G20|S4\n"
           "click frmElencoAggregati.cdmEsc\n"
           "menu Carica\n"
           "pick frmElenco.List1 PONTE SUD\n"
           "click frmElenco.cdmCanc\n"
           "expect message = " +
           refusal(database) +
           "\n"
           "expect frmElenco.List1.Items = PONTE SUD\n";
}

// A start on a database that may be written: no message, and the change
// goes through.
const char* const kChange = "expect message = \n"
                            "menu Carica\n"
                            "expect frmElenco.List1.Items = PONTE SUD\n"
                            "pick frmElenco.List1 PONTE SUD\n"
                            "click frmElenco.cdmCanc\n"
                            "expect message = \n"
                            "expect frmElenco.List1.Items = \n"
                            "expect sql SELECT count(*) FROM MIXFILE = 0\n";

class ReadOnlyDatabase : public ::testing::TestWithParam<session::Edition> {
protected:
    // One database with a saved design, its chart and two aggregates, made
    // by the whole design of the scenarios, where every user may read it:
    // in nobody's temporary folder when the system's is closed to nobody.
    static void SetUpTestSuite() {
        forNobody_ = new testing_support::TemporaryFolderForNobody;
        shared_ = new testing_support::ScratchFolder(forNobody_->path());
        fs::permissions(shared_->path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                             fs::perms::others_read | fs::perms::others_exec);
        fs::copy_file(testing_support::templateDatabaseFile(), templateCopy());
        fs::copy_file(templateCopy(), designed());
        std::vector<std::string> lines = {"database " + designed().string()};
        for (const std::string& line : linesOf(fs::path(KORVANE_SCENARIOS) / "full_design.ks")) lines.push_back(line);
        std::ostringstream report;
        const scenario::Result result = scenario::runScript(lines, templateCopy().string(), report);
        ASSERT_TRUE(result.failed == 0 && !result.commandFailed) << report.str();
        fs::permissions(designed(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                        fs::perms::others_read);
    }
    static void TearDownTestSuite() {
        delete shared_;
        shared_ = nullptr;
        delete forNobody_;
        forNobody_ = nullptr;
    }
    static fs::path templateCopy() { return shared_->path() / "modello.sqlite"; }
    static fs::path designed() { return shared_->path() / "progettato.sqlite"; }
    // The designed database, as bralo.sqlite in the folder, in the journal mode.
    static fs::path workingCopy(const fs::path& folder, const char* journalMode) {
        fs::create_directories(folder);
        fs::path database = folder / "bralo.sqlite";
        fs::copy_file(designed(), database);
        setJournalMode(database, journalMode);
        return database;
    }

    static testing_support::TemporaryFolderForNobody* forNobody_;
    static testing_support::ScratchFolder* shared_;
};

testing_support::TemporaryFolderForNobody* ReadOnlyDatabase::forNobody_ = nullptr;
testing_support::ScratchFolder* ReadOnlyDatabase::shared_ = nullptr;

TEST_P(ReadOnlyDatabase, IsConsultedWithoutTraceInEveryJournalModeAndWrittenOnceAllowed) {
    struct Case {
        const char* journalMode;
        bool folderReadOnly;
        bool fileReadOnly;
    };
    std::vector<Case> cases;
    for (const char* mode : {"wal", "delete"})
        for (bool folder : {false, true})
            for (bool file : {false, true}) cases.push_back({mode, folder, file});

    const session::Edition edition = GetParam();
    if (auto skipped = testing_support::asUnprivilegedUser([&] {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.journalMode) + (c.folderReadOnly ? ", folder read-only" : "") +
                             (c.fileReadOnly ? ", file read-only" : ""));
                testing_support::ScratchFolder own;
                const fs::path folder = own.path() / "dati";
                const fs::path database = workingCopy(folder, c.journalMode);
                if (c.fileReadOnly) setMode(database, 0444);
                if (c.folderReadOnly) setMode(folder, 0555);
                const bool readOnly = c.folderReadOnly || c.fileReadOnly;
                const std::set<std::string> before = namesIn(folder);
                const std::string bytes = bytesOf(database);

                if (readOnly) {
                    runScript(edition, database, consultation(database), templateCopy().string());
                    EXPECT_EQ(namesIn(folder), before);
                    EXPECT_EQ(bytesOf(database), bytes);
                }
                setMode(folder, 0755);
                setMode(database, 0644);
                runScript(edition, database, kChange, templateCopy().string());
            }
        }))
        GTEST_SKIP() << *skipped;
}

// A design on a database in log mode in a folder, or a file, that may only
// be read: the steps that only read, and the summary sheet and the chart,
// go through; saving the design is refused in words and the design goes on
// without it, up to the chart, whose curve must be stored: its own closing
// is refused and leaves it open, to be closed again; Nuovo closes it all
// the same and says that its curve was not stored, with no repeat, since
// none stores the curve of a closed chart.
TEST_P(ReadOnlyDatabase, ADesignRunsUntilItMustWrite) {
    const session::Edition edition = GetParam();
    if (auto skipped = testing_support::asUnprivilegedUser([&] {
            for (const bool folderReadOnly : {true, false}) {
                SCOPED_TRACE(folderReadOnly ? "folder read-only" : "file read-only");
                testing_support::ScratchFolder own;
                const fs::path database = workingCopy(own.path(), "wal");
                setMode(folderReadOnly ? own.path() : database, folderReadOnly ? 0555 : 0444);
                // The road up to the design's name, then the same steps in both editions.
                const std::string design =
                    testing_support::stradaFinoAlNome(edition) + "\n" +
                    "expect open frmQuery22 = True\n"
                    "answer ponte nord\n"
                    "expect message = " +
                    refusal(database) +
                    "\n"
                    "expect open frmQuery22 = True\n"
                    "answer N\n"
                    "expect open frmQuery23 = True\n"
                    "answer s\n"
                    "expect open frmStampaVapore = True\n"
                    "expect report frmStampaVapore ~ \\rAcqua\\r210 l/m³\\r\n"
                    "close frmStampaVapore\n"
                    "expect open frmQuery24 = True\n"
                    "answer 1\n"
                    "answer 2\n"
                    "answer s4\n"
                    "confirm g20\n"
                    "expect open frmStampaGrafico = True\n"
                    "expect report frmStampaGrafico ~ \\rG20\\rGhiaia\\r\n"
                    "expect report frmStampaGrafico ~ \\rS4\\rSabbia\\r\n"
                    // Closing the chart stores its curve under the design.
                    "close frmStampaGrafico\n"
                    "expect message = " +
                    refusal(database) +
                    "\n"
                    "expect open frmStampaGrafico = True\n"
                    "menu Nuovo\n"
                    "expect message = " +
                    escaped("Errore: Scrittura nel database non riuscita: il file o la sua cartella sono in sola "
                            "lettura.\rDatabase: " +
                            database.string() +
                            "\rLa curva del foglio \"Curva granulometrica - momentaneo\" non è stata salvata e il "
                            "foglio è stato chiuso con il nuovo mix: rendere scrivibili il file e la sua cartella "
                            "prima di salvare altri dati.") +
                    "\n"
                    "expect open frmStampaGrafico = False\n"
                    "expect open frmQuery2 = True\n";
                runScript(edition, database, design, templateCopy().string());
                EXPECT_EQ(namesIn(own.path()), std::set<std::string>{"bralo.sqlite"});
                setMode(own.path(), 0755);
                setMode(database, 0644);
            }
        }))
        GTEST_SKIP() << *skipped;
}

// A copy of a database in log mode that left the log's index out (the
// -shm file), where the engine could not make the index (a folder that may
// only be read) or should not (a file that may only be read): the start is
// read-only, the designs in the log are listed and loaded, and nothing is
// made beside it.
TEST_P(ReadOnlyDatabase, ALogWithoutItsIndexIsReadAndListed) {
    const session::Edition edition = GetParam();
    if (auto skipped = testing_support::asUnprivilegedUser([&] {
            for (const bool folderReadOnly : {true, false}) {
                SCOPED_TRACE(folderReadOnly ? "folder read-only" : "file read-only");
                testing_support::ScratchFolder own;
                const fs::path original = workingCopy(own.path() / "originale", "wal");
                const fs::path folder = own.path() / "copia";
                const fs::path database = folder / "bralo.sqlite";
                fs::create_directories(folder);
                // A design that only the log holds when the copy is taken.
                sqlite3* handle = nullptr;
                ASSERT_EQ(sqlite3_open_v2(original.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
                ASSERT_EQ(sqlite3_exec(handle,
                                       "PRAGMA wal_autocheckpoint = 0; CREATE TEMP TABLE riga AS SELECT * FROM "
                                       "MIXFILE; UPDATE riga SET NOMEMIX = 'PONTE LOG'; INSERT INTO MIXFILE "
                                       "SELECT * FROM riga",
                                       nullptr, nullptr, nullptr),
                          SQLITE_OK);
                fs::copy_file(original, database);
                fs::copy_file(original.string() + "-wal", database.string() + "-wal");
                sqlite3_close(handle);
                if (folderReadOnly) setMode(folder, 0555);
                else setMode(database, 0444);

                runScript(edition, database,
                          "expect message ~ " + announcement(database) +
                              "\n"
                              "menu Carica\n"
                              "expect frmElenco.List1.Items = PONTE LOG|PONTE SUD\n"
                              "pick frmElenco.List1 PONTE LOG\n"
                              "click frmElenco.cmdConferm\n"
                              "expect report frmStampaVapore ~ \\rMix Design: PONTE LOG\\r\n",
                          templateCopy().string());
                EXPECT_EQ(namesIn(folder), (std::set<std::string>{"bralo.sqlite", "bralo.sqlite-wal"}));
                setMode(folder, 0755);
            }
        }))
        GTEST_SKIP() << *skipped;
}

// A session of an earlier release left the files of the log with the
// database's read-only bits: once the database may be written, changes go
// through all the same.
TEST_P(ReadOnlyDatabase, LogFilesLeftReadOnlyByAnEarlierSessionDoNotBlockChanges) {
    const session::Edition edition = GetParam();
    if (auto skipped = testing_support::asUnprivilegedUser([&] {
            testing_support::ScratchFolder own;
            const fs::path database = workingCopy(own.path(), "wal");
            setMode(database, 0444);
            // What that session did: the engine opened for reading makes
            // both files with the database's bits, and leaves them.
            sqlite3* handle = nullptr;
            ASSERT_EQ(sqlite3_open_v2(database.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(handle, "SELECT count(*) FROM MIXFILE", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(handle);
            ASSERT_TRUE(fs::exists(database.string() + "-shm"));
            ASSERT_EQ(::access((database.string() + "-shm").c_str(), W_OK), -1);

            setMode(database, 0644);
            runScript(edition, database, kChange, templateCopy().string());
        }))
        GTEST_SKIP() << *skipped;
}

INSTANTIATE_TEST_SUITE_P(BothEditions, ReadOnlyDatabase,
                         ::testing::Values(session::Edition::Current, session::Edition::Earlier), [](const auto& info) {
                             return info.param == session::Edition::Current ? "corrente" : "precedente";
                         });

}  // namespace
