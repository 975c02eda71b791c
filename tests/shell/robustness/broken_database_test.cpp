// The program started on a database that cannot be used as it should, in
// both editions: one message in Italian that says what is wrong, where,
// and what to change in init.ini; nothing of the database is lost.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/basic/text.h"
#include "platform/db/connection.h"
#include "platform/db/error_text.h"
#include "platform/forms/application.h"
#include "platform/forms/user_actions.h"
#include "session/config.h"
#include "session/design_state.h"
#include "session/session.h"
#include "shell/startup.h"
#include "support/child_process.h"
#include "support/ended_writer.h"
#include "support/headless_application.h"
#include "support/open_window.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"
#include "support/small_disks.h"

namespace {

namespace fs = std::filesystem;
using testing_support::bytesOf;
using testing_support::templateDatabaseFile;

// Every file under the folder with its content, and every link with where
// it points: what a start may not change (within the folders it may read).
std::vector<std::pair<std::string, std::string>> contentsOf(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& entry : fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied))
        all.emplace_back(entry.path().string(), entry.is_symlink()        ? "-> " + fs::read_symlink(entry).string()
                                                : entry.is_regular_file() ? bytesOf(entry.path())
                                                                          : "(cartella)");
    std::sort(all.begin(), all.end());
    return all;
}

void templateCopy(const fs::path& file, const std::function<void(db::Connection&)>& change = {}) {
    fs::copy_file(templateDatabaseFile(), file);
    if (!change) return;
    db::Connection conn;
    conn.open(file.string());
    change(conn);
}

void withSavedDesign(const fs::path& file) {
    templateCopy(file, [](db::Connection& c) { c.execute("INSERT INTO MIXFILE (NOMEMIX) VALUES (?)", {"Ponte"}); });
}

struct Case {
    const char* name;
    std::function<void(const fs::path& database)> prepare;
    bool templateThere;
    std::string message;  // its start; the rest names the file and init.ini
    bool goesOn;
};

class BrokenDatabase : public ::testing::TestWithParam<session::Edition> {
protected:
    void SetUp() override { ASSERT_TRUE(fs::exists(templateDatabaseFile())); }
    void TearDown() override { session.reset(); }

    // The program's start in a folder whose init.ini names the database.
    void start(bool templateThere) { start(templateThere, "PATH=" + dataFolder.string() + "/\nDB=bralo\n"); }
    void start(bool templateThere, const std::string& ini) {
        std::ofstream(programFolder / "init.ini", std::ios::binary) << ini;
        startOnItsInitIni(templateThere);
    }
    // The start on whatever stands at init.ini in the program's folder.
    void startOnItsInitIni(bool templateThere) {
        session.emplace(GetParam());
        port = session->port();
        shell::StartOptions options;
        options.iniFolders = {programFolder.string()};
        options.templateDatabase = templateThere ? supplied : (programFolder / "assente.sqlite").string();
        forms::app().runEvent([&] { shell::startProgram(options); });
    }

    testing_support::ScratchFolder folder;
    fs::path programFolder = folder.path() / "programma";
    fs::path dataFolder = folder.path() / "dati";
    fs::path database = dataFolder / "bralo.sqlite";
    // The supplied database the program starts with.
    std::string supplied = templateDatabaseFile();
    std::optional<testing_support::FreshSession> session;
    std::shared_ptr<forms::QueueMessagePort> port;
};

TEST_P(BrokenDatabase, EachCaseIsExplainedOnceInItalianAndLosesNothing) {
    const std::string stop = "Il programma non può partire: ";
    const Case cases[] = {
        {"corrupt", [](const fs::path& f) { testing_support::writeRandomBytes(f); }, true,
         stop + "il file non è un database valido o è danneggiato.", false},
        {"folder at the path", [](const fs::path& f) { fs::create_directory(f); }, true,
         stop + "al posto del file c'è una cartella.", false},
        // The file is the fault, not its folder, which can be reached.
        {"a link in a loop at the path", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }, true,
         stop + "al posto del file c'è un collegamento che non porta a nessun file.", false},
        {"missing table",
         [](const fs::path& f) { templateCopy(f, [](db::Connection& c) { c.executeScript("DROP TABLE MIXFILE;"); }); },
         true, stop + "nel database manca la tabella MIXFILE.", false},
        {"missing tables",
         [](const fs::path& f) {
             templateCopy(f, [](db::Connection& c) { c.executeScript("DROP TABLE stampa; DROP TABLE dosaggi;"); });
         },
         true, stop + "nel database mancano le tabelle stampa, dosaggi.", false},
        {"missing column",
         [](const fs::path& f) {
             templateCopy(f, [](db::Connection& c) { c.executeScript("ALTER TABLE MIXFILE DROP COLUMN rck28;"); });
         },
         true, stop + "nel database manca la colonna rck28 della tabella MIXFILE.", false},
        {"missing columns",
         [](const fs::path& f) {
             templateCopy(f, [](db::Connection& c) {
                 c.executeScript("ALTER TABLE MIXFILE DROP COLUMN rck7; ALTER TABLE MIXFILE DROP COLUMN rck28; "
                                 "ALTER TABLE aggregati DROP COLUMN c0075;");
             });
         },
         true,
         stop + "nel database mancano le colonne rck7, rck28 della tabella MIXFILE; c0075 della tabella aggregati.",
         false},
        {"empty file", [](const fs::path& f) { std::ofstream{f}; }, true,
         stop + "il file non contiene nessuna delle tabelle del programma.", false},
        {"missing template", [](const fs::path&) {}, false,
         stop + "il database non esiste e manca il database di partenza da cui crearlo.", false},
        {"read-only",
         [](const fs::path& f) {
             withSavedDesign(f);
             testing_support::makeReadOnlyForTheEngine(f);
         },
         true,
         "Il database è in sola lettura: si possono consultare progetti e aggregati, ma nessuna modifica potrà essere "
         "salvata.",
         true},
    };
    const std::vector<std::string> english = {"Errore",  "error",      "file is not", "unable to", "readonly",
                                              "no such", "filesystem", "No such",     "denied",    "database disk"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder.path());
        fs::create_directories(programFolder);
        fs::create_directories(dataFolder);
        c.prepare(database);
        const auto before = contentsOf(dataFolder);

        start(c.templateThere);

        const std::vector<std::string> shown = testing_support::messageTexts(*port);
        ASSERT_EQ(shown.size(), 1u);
        const std::string& text = shown.front();
        EXPECT_EQ(text.rfind(c.message, 0), 0u) << text;
        EXPECT_NE(text.find("\rDatabase: " + database.string() + "\r"), std::string::npos) << text;
        const std::string lines = "righe PATH e DB del file " + (programFolder / "init.ini").string();
        EXPECT_NE(text.find(lines), std::string::npos) << text;
        EXPECT_EQ(text.find(lines), text.rfind(lines)) << "said twice: " << text;
        for (const std::string& word : english) EXPECT_EQ(text.find(word), std::string::npos) << word << ": " << text;
        EXPECT_EQ(forms::app().loaded("frmMDI") != nullptr, c.goesOn);
        EXPECT_EQ(contentsOf(dataFolder), before);
    }
}

// A supplied database that is no database of the program's (a broken
// install) never becomes the working database: it is named, with why and a
// remedy that works, and the program ends with nothing made, its folder
// neither. Once it is whole again the next start makes the database.
TEST_P(BrokenDatabase, ASuppliedDatabaseThatIsNoDatabaseOfTheProgramMakesNothing) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* why;
    };
    const Case cases[] = {
        {"an empty file", [](const fs::path& f) { std::ofstream{f}; },
         "il file non contiene nessuna delle tabelle del programma"},
        {"a text", [](const fs::path& f) { std::ofstream(f) << "PATH=/tmp\n"; },
         "il file non è un database valido o è danneggiato"},
        {"a database of another program", [](const fs::path& f) { testing_support::createDatabaseFile(f); },
         "il file non contiene nessuna delle tabelle del programma"},
        // Read-only to the engine, whose format is older: the working
        // database would refuse every save.
        {"one of a newer format",
         [](const fs::path& f) {
             templateCopy(f);
             testing_support::makeReadOnlyForTheEngine(f);
         },
         "il formato del file è più recente di quello che il programma sa scrivere"},
        {"one without a table of the program's",
         [](const fs::path& f) { templateCopy(f, [](db::Connection& c) { c.executeScript("DROP TABLE MIXFILE;"); }); },
         "nel database manca la tabella MIXFILE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder.path());
        fs::create_directories(programFolder);
        supplied = (programFolder / "korvane-template.sqlite").string();
        c.make(supplied);
        start(true);
        const std::vector<std::string> shown = testing_support::messageTexts(*port);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front(), "Il programma non può partire: il database non esiste e il database di partenza da "
                                 "cui crearlo non è un database del programma (" +
                                     std::string(c.why) + ").\rDatabase: " + database.string() +
                                     "\rDatabase di partenza: " + supplied +
                                     "\r\rReinstallare il programma, o indicare un database esistente nelle righe "
                                     "PATH e DB del file " +
                                     (programFolder / "init.ini").string() + ", poi riavviare il programma.");
        EXPECT_EQ(forms::app().loaded("frmMDI"), nullptr);
        EXPECT_FALSE(fs::exists(dataFolder));
    }
    supplied = templateDatabaseFile();
    start(true);
    EXPECT_EQ(testing_support::messageTexts(*port),
              std::vector<std::string>{"Il database di lavoro è stato creato in:\r" + database.string()});
    EXPECT_NE(forms::app().loaded("frmMDI"), nullptr);
}

// A start refused for the supplied database or the database's name says
// what blocks with a remedy that, followed as written, lets the next start
// make the database whole: a journal of a change left halfway beside the
// supplied database (a new install alone would leave it, and the engine
// would roll it back into the new file), a supplied database whose pages
// or indexes the engine's check finds damaged, or cut short, the journal or the log of a database
// no longer there beside its name (the engine would write them into the
// new one), a name with no room for the journal.
TEST_P(BrokenDatabase, ARefusedStartMakesTheDatabaseOnceItsRemedyIsFollowed) {
    const std::string longName(255 - 8 - 7 + 1, 'n');
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string db;
        // The message after "Il programma non può partire: ", with %S for the
        // supplied database, %D for the database and %I for init.ini.
        std::string message;
        // What the remedy says to do; the DB line the next start reads.
        std::function<void()> follow;
        std::string dbAfter;
    };
    const auto reinstall = [&] {
        fs::copy_file(templateDatabaseFile(), supplied, fs::copy_options::overwrite_existing);
    };
    const auto damaged = [](const std::string& why) {
        return "il database non esiste e il database di partenza da cui crearlo è danneggiato (" + why +
               ").\rDatabase: %D\rDatabase di partenza: %S\r\rReinstallare il programma, o indicare un database "
               "esistente nelle righe PATH e DB del file %I, poi riavviare il programma.";
    };
    // A database with a saved design whose writer ended midway in `sql`.
    const auto leftBesideTheDatabase = [&](const char* sql) {
        templateCopy(supplied);
        fs::create_directories(dataFolder);
        withSavedDesign(database);
        testing_support::endedMidway(database, sql);
    };
    const Case cases[] = {
        {"a journal of a change left halfway beside the supplied database",
         [&] {
             templateCopy(supplied);
             testing_support::endedMidway(
                 supplied, "PRAGMA cache_size = 2; BEGIN; "
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                           "INSERT INTO aggregati (codice) SELECT 'X' || i FROM n; UPDATE Help SET rowid = rowid;");
         },
         "bralo",
         "il database non esiste e il database di partenza da cui crearlo non si può leggere (accanto al file c'è il "
         "giornale di una modifica rimasta a metà, che si può annullare solo scrivendo nel file).\rDatabase: %D\r"
         "Database di partenza: %S\r\rEliminare il giornale %S-journal e reinstallare il programma, o indicare un "
         "database esistente nelle righe PATH e DB del file %I, poi riavviare il programma.",
         [&] {
             fs::remove(supplied + "-journal");
             reinstall();
         },
         "bralo"},
        {"a supplied database with a page overwritten",
         [&] {
             templateCopy(supplied);
             std::fstream file(supplied, std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(static_cast<std::streamoff>(fs::file_size(supplied)) - 4096);
             file << std::string(4096, 'x');
         },
         "bralo", damaged("il controllo delle sue pagine e dei suoi indici ha trovato errori"), reinstall, "bralo"},
        {"a supplied database whose indexes are each in the other's place",
         [&] {
             templateCopy(supplied, [](db::Connection& c) {
                 c.executeScript(
                     "PRAGMA writable_schema = ON; UPDATE sqlite_master SET rootpage = CASE name "
                     "WHEN 'sqlite_autoindex_perditaLavor_1' THEN (SELECT rootpage FROM sqlite_master WHERE name = "
                     "'sqlite_autoindex_tempScassero_1') ELSE (SELECT rootpage FROM sqlite_master WHERE name = "
                     "'sqlite_autoindex_perditaLavor_1') END WHERE name IN ('sqlite_autoindex_perditaLavor_1', "
                     "'sqlite_autoindex_tempScassero_1');");
             });
         },
         "bralo", damaged("il controllo delle sue pagine e dei suoi indici ha trovato errori"), reinstall, "bralo"},
        {"a supplied database cut short",
         [&] {
             templateCopy(supplied);
             fs::resize_file(supplied, fs::file_size(supplied) / 2);
         },
         "bralo", damaged("il controllo delle sue pagine e dei suoi indici ha trovato errori"), reinstall, "bralo"},
        {"the journal of a database moved away, beside its name",
         [&] {
             leftBesideTheDatabase("PRAGMA cache_size = 2; BEGIN; DELETE FROM Help;");
             fs::rename(database, folder.path() / "spostato.sqlite");
         },
         "bralo",
         "il database non esiste, ma accanto al suo nome c'è un file delle sue modifiche: un database nuovo lo "
         "prenderebbe per suo e ne risulterebbe danneggiato.\rDatabase: %D\rFile: %D-journal\r\rSe il database è "
         "stato spostato, rimetterlo al suo posto; se no, spostare altrove quel file o indicare un altro database "
         "nelle righe PATH e DB del file %I. Poi riavviare il programma.",
         [&] { fs::rename(database.string() + "-journal", folder.path() / "spostato.sqlite-journal"); }, "bralo"},
        {"the log of a database deleted, beside its name",
         [&] {
             leftBesideTheDatabase("PRAGMA journal_mode = WAL; DELETE FROM Help;");
             fs::remove(database);
         },
         "bralo",
         "il database non esiste, ma accanto al suo nome c'è un file delle sue modifiche: un database nuovo lo "
         "prenderebbe per suo e ne risulterebbe danneggiato.\rDatabase: %D\rFile: %D-wal\r\rSe il database è stato "
         "spostato, rimetterlo al suo posto; se no, spostare altrove quel file o indicare un altro database nelle "
         "righe PATH e DB del file %I. Poi riavviare il programma.",
         [&] { fs::remove(database.string() + "-wal"); }, "bralo"},
        {"a note of the user's under the journal's name",
         [&] {
             templateCopy(supplied);
             fs::create_directories(dataFolder);
             std::ofstream(database.string() + "-journal") << "appunti del cantiere";
         },
         "bralo",
         "il database non esiste, ma accanto al suo nome c'è un file con il nome di un file delle sue modifiche, che "
         "non ne contiene: un database nuovo lo cancellerebbe.\rDatabase: %D\rFile: %D-journal\r\rSpostare altrove "
         "quel file o indicare un altro database nelle righe PATH e DB del file %I. Poi riavviare il programma.",
         [&] { fs::rename(database.string() + "-journal", folder.path() / "appunti.txt"); }, "bralo"},
        {"notes of the user's under the journal's and the log's names",
         [&] {
             templateCopy(supplied);
             fs::create_directories(dataFolder);
             std::ofstream(database.string() + "-journal") << "appunti del cantiere";
             std::ofstream(database.string() + "-wal") << "altri appunti";
         },
         "bralo",
         "il database non esiste, ma accanto al suo nome ci sono dei file con il nome dei file delle sue modifiche, "
         "che non ne contengono: un database nuovo li cancellerebbe.\rDatabase: %D\rFile: %D-journal\rFile: "
         "%D-wal\r\rSpostare altrove quei file o indicare un altro database nelle righe PATH e DB del file %I. Poi "
         "riavviare il programma.",
         [&] {
             fs::rename(database.string() + "-journal", folder.path() / "appunti.txt");
             fs::rename(database.string() + "-wal", folder.path() / "altri.txt");
         },
         "bralo"},
        {"a folder under the log's name",
         [&] {
             templateCopy(supplied);
             fs::create_directories(database.string() + "-wal");
         },
         "bralo",
         "il database non esiste, ma accanto al suo nome c'è una cartella con il nome di un file delle sue "
         "modifiche, che il programma non può usare: un database nuovo non si potrebbe aprire.\rDatabase: %D\rFile: "
         "%D-wal\r\rSpostare altrove quella cartella o indicare un altro database nelle righe PATH e DB del file %I. "
         "Poi riavviare il programma.",
         [&] { fs::rename(database.string() + "-wal", folder.path() / "cartella"); }, "bralo"},
        {"a name with no room for the journal", [&] { templateCopy(supplied); }, longName,
         "il nome del database è troppo lungo (il nome del file è di 248 byte; nella sua cartella può averne al "
         "massimo 247, per lasciare posto accanto al giornale delle modifiche).\rDatabase: %D\r\rAccorciare il nome "
         "nella riga DB del file %I di almeno 1 byte (una lettera accentata ne occupa 2), poi riavviare il "
         "programma.",
         [] {}, longName.substr(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder.path());
        fs::create_directories(programFolder);
        supplied = (programFolder / "korvane-template.sqlite").string();
        c.make();
        const fs::path named = dataFolder / (c.db + ".sqlite");
        start(true, "PATH=" + dataFolder.string() + "/\nDB=" + c.db + "\n");
        std::string expected = "Il programma non può partire: " + c.message;
        expected = basic::replaceAll(expected, "%S", supplied);
        expected = basic::replaceAll(expected, "%D", db::percorsoMostrato(named.string()));
        expected = basic::replaceAll(expected, "%I", (programFolder / "init.ini").string());
        EXPECT_EQ(testing_support::messageTexts(*port), std::vector<std::string>{expected});
        EXPECT_FALSE(fs::exists(named));

        c.follow();
        const fs::path made = dataFolder / (c.dbAfter + ".sqlite");
        start(true, "PATH=" + dataFolder.string() + "/\nDB=" + c.dbAfter + "\n");
        EXPECT_EQ(testing_support::messageTexts(*port),
                  std::vector<std::string>{"Il database di lavoro è stato creato in:\r" +
                                           db::percorsoMostrato(made.string())});
        EXPECT_NE(forms::app().loaded("frmMDI"), nullptr);
        db::Connection whole;
        whole.open(made.string());
        EXPECT_EQ(whole.query("PRAGMA integrity_check").field("integrity_check"), db::Value("ok"));
    }
    supplied = templateDatabaseFile();
}

// What the engine leaves beside a database's name and would not take into
// a new database made there (a journal ended by truncation or by zeroing
// its header, a log with no change in it) does not stand in the start's
// way: the database is made whole.
TEST_P(BrokenDatabase, AFileTheEngineWouldNotTakeLetsTheDatabaseBeMade) {
    struct Case {
        const char* name;
        const char* sql;  // of a writer whose database is then deleted
        const char* beside;
        std::uintmax_t cutTo;  // the file left beside the name, cut to these bytes (0: as left)
    };
    const Case cases[] = {
        {"an empty journal", "PRAGMA journal_mode = TRUNCATE; DELETE FROM Help;", "-journal", 0},
        {"a journal whose header is zeros", "PRAGMA journal_mode = PERSIST; DELETE FROM Help;", "-journal", 0},
        {"an empty log", "PRAGMA journal_mode = WAL; DELETE FROM Help; PRAGMA wal_checkpoint(TRUNCATE);", "-wal", 0},
        {"a log of its header alone", "PRAGMA journal_mode = WAL; DELETE FROM Help;", "-wal", 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder.path());
        fs::create_directories(programFolder);
        fs::create_directories(dataFolder);
        withSavedDesign(database);
        testing_support::endedMidway(database, c.sql);
        fs::remove(database);
        fs::remove(database.string() + "-shm");
        ASSERT_TRUE(fs::exists(database.string() + c.beside));
        if (c.cutTo > 0) fs::resize_file(database.string() + c.beside, c.cutTo);

        start(true);
        EXPECT_EQ(testing_support::messageTexts(*port),
                  std::vector<std::string>{"Il database di lavoro è stato creato in:\r" + database.string()});
        db::Connection made;
        made.open(database.string());
        EXPECT_EQ(made.query("PRAGMA integrity_check").field("integrity_check"), db::Value("ok"));
        EXPECT_EQ(made.query("SELECT count(*) AS n FROM MIXFILE").field("n"), db::Value(0));
        EXPECT_GT(made.query("SELECT count(*) AS n FROM Help").field("n").toInt64(), 0);
    }
}

// A file beside the supplied database that the user may not read (its log,
// a journal of a change left halfway) blocks its copy: named, with a remedy that, followed as written, lets the next
// start make the database (a new install alone would leave that file
// there). Run as an unprivileged user, so that permission bits apply.
TEST_P(BrokenDatabase, AFileBesideTheSuppliedDatabaseThatCannotBeReadIsNamed) {
    struct Case {
        const char* name;
        const char* sql;  // of a writer that ends midway
        const char* beside;
        const char* why;     // %F for the file beside
        const char* remedy;  // %F for the file beside
        std::function<void(const std::string& supplied, const std::string& beside)> follow;
    };
    const Case cases[] = {
        {"its write-ahead log", "PRAGMA journal_mode = WAL; INSERT INTO MIXFILE (NOMEMIX) VALUES ('Ponte');", "-wal",
         "mancano i permessi per leggere il file %F", "Rendere leggibile quel file, o indicare un database esistente",
         [](const std::string&, const std::string& beside) { fs::permissions(beside, fs::perms::owner_read); }},
        {"a journal of a change left halfway",
         "PRAGMA cache_size = 2; BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
         "3000) INSERT INTO aggregati (codice) SELECT 'X' || i FROM n; UPDATE Help SET rowid = rowid;",
         "-journal", "mancano i permessi per leggere il file %F",
         "Eliminare il giornale %F e reinstallare il programma, o indicare un database esistente",
         [](const std::string& supplied, const std::string& beside) {
             fs::remove(beside);
             fs::copy_file(supplied + ".nuovo", supplied, fs::copy_options::overwrite_existing);
         }},
    };
    const std::string suppliedBytes = bytesOf(templateDatabaseFile());
    if (auto skipped = testing_support::asUnprivilegedUser([&] {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                const testing_support::ScratchFolder own;
                programFolder = own.path() / "programma";
                dataFolder = own.path() / "dati";
                fs::create_directories(programFolder);
                supplied = (programFolder / "korvane-template.sqlite").string();
                std::ofstream(supplied, std::ios::binary) << suppliedBytes;
                std::ofstream(supplied + ".nuovo", std::ios::binary) << suppliedBytes;
                testing_support::endedMidway(supplied, c.sql);
                const std::string beside = supplied + c.beside;
                fs::permissions(beside, fs::perms::none);
                start(true, "PATH=" + dataFolder.string() + "/\nDB=bralo\n");
                EXPECT_EQ(testing_support::messageTexts(*port),
                          std::vector<std::string>{
                              "Il programma non può partire: il database non esiste e il database di partenza da cui "
                              "crearlo non si può leggere (" +
                              basic::replaceAll(c.why, "%F", beside) + ").\rDatabase: " +
                              (dataFolder / "bralo.sqlite").string() + "\rDatabase di partenza: " + supplied + "\r\r" +
                              basic::replaceAll(c.remedy, "%F", beside) + " nelle righe PATH e DB del file " +
                              (programFolder / "init.ini").string() + ", poi riavviare il programma."});
                EXPECT_FALSE(fs::exists(dataFolder));
                c.follow(supplied, beside);
                start(true, "PATH=" + dataFolder.string() + "/\nDB=bralo\n");
                EXPECT_EQ(testing_support::messageTexts(*port),
                          std::vector<std::string>{"Il database di lavoro è stato creato in:\r" +
                                                   (dataFolder / "bralo.sqlite").string()});
                session.reset();
            }
        }))
        GTEST_SKIP() << *skipped;
}

// What the read-only database still allows, and a change it refuses in
// words, with nothing lost; the same change goes through once the file may
// be written again.
TEST_P(BrokenDatabase, AReadOnlyDatabaseRefusesAChangeInWordsUntilItMayBeWritten) {
    fs::create_directories(programFolder);
    fs::create_directories(dataFolder);
    withSavedDesign(database);
    testing_support::makeReadOnlyForTheEngine(database);
    const std::string before = bytesOf(database);
    start(true);
    forms::Window* main = forms::app().loaded("frmMDI");
    ASSERT_NE(main, nullptr);

    auto deleteTheDesign = [&] {
        forms::userMenu(*forms::findMenu(main->menus, "Carica"));
        forms::Control& list = testing_support::aperta("frmElenco").control("List1");
        ASSERT_EQ(list.items, std::vector<std::string>{"Ponte"});
        forms::userPick(list, 0);
        forms::userClick(testing_support::aperta("frmElenco").control("cdmCanc"));
    };
    port->clear();
    deleteTheDesign();
    ASSERT_EQ(port->shown().size(), 1u);
    EXPECT_EQ(port->shown().front().text,
              "Errore: Scrittura nel database non riuscita: il file o la sua cartella sono in sola lettura.\r"
              "Database: " +
                  database.string() +
                  "\rNessun dato è stato salvato: rendere scrivibili il file e la sua cartella, poi ripetere "
                  "l'operazione.");
    EXPECT_EQ(bytesOf(database), before);

    testing_support::makeReadOnlyForTheEngine(database, false);
    port->clear();
    deleteTheDesign();
    EXPECT_TRUE(port->shown().empty()) << port->shown().front().text;
    db::Connection conn;
    conn.open(database.string());
    EXPECT_EQ(conn.query("SELECT * FROM MIXFILE WHERE NOMEMIX = 'Ponte'").recordCount(), 0);
}

// A database whose name leaves no room beside it for the engine's journal
// (its name with "-journal"): a change is refused naming the file, with a
// remedy that keeps the saved designs. Followed as written (the file
// renamed, the DB line changed, the program started again), the designs
// are there and the change goes through.
TEST_P(BrokenDatabase, ANameWithNoRoomForTheJournalIsRenamedWithItsDesigns) {
    fs::create_directories(programFolder);
    fs::create_directories(dataFolder);
    const std::string longName(255 - std::string("-journal").size() - std::string(".sqlite").size() + 1, 'n');
    const fs::path longNamed = dataFolder / (longName + ".sqlite");
    withSavedDesign(database);
    fs::rename(database, longNamed);
    auto deleteTheDesign = [&] {
        forms::userMenu(*forms::findMenu(testing_support::aperta("frmMDI").menus, "Carica"));
        forms::Control& list = testing_support::aperta("frmElenco").control("List1");
        ASSERT_EQ(list.items, std::vector<std::string>{"Ponte"});
        forms::userPick(list, 0);
        forms::userClick(testing_support::aperta("frmElenco").control("cdmCanc"));
    };

    const std::string ini = (programFolder / "init.ini").string();
    start(true, "PATH=" + dataFolder.string() + "/\nDB=" + longName + "\n");
    ASSERT_NE(forms::app().loaded("frmMDI"), nullptr);
    // Announced at start as a database that may only be read.
    EXPECT_EQ(testing_support::messageTexts(*port),
              std::vector<std::string>{
                  "Il nome del database è troppo lungo per il giornale delle modifiche, che va creato accanto con lo "
                  "stesso nome seguito da \"-journal\": si possono consultare progetti e aggregati, ma nessuna "
                  "modifica potrà essere salvata.\rDatabase: " +
                  db::percorsoMostrato(longNamed.string()) +
                  "\r\rPer lavorare, chiudere ogni programma che usa il database, rinominare il file con un nome più "
                  "corto che finisca con \".sqlite\" e scrivere quel nome, senza \".sqlite\", nella riga DB del file " +
                  ini + " (al più 240 byte: una lettera accentata ne occupa due), poi riavviare il programma."});
    port->clear();
    deleteTheDesign();
    ASSERT_EQ(port->shown().size(), 1u);
    EXPECT_EQ(port->shown().front().text,
              "Errore: Scrittura nel database non riuscita: il nome del file è troppo lungo per il giornale delle "
              "modifiche, che va creato accanto con lo stesso nome seguito da \"-journal\".\rDatabase: " +
                  db::percorsoMostrato(longNamed.string()) +
                  "\rNessun dato è stato salvato: chiudere ogni programma che usa il database, rinominare il file con "
                  "un nome più corto che finisca con \".sqlite\" e scrivere quel nome, senza \".sqlite\", nella riga "
                  "DB di init.ini (al più 240 byte: una lettera accentata ne occupa due), poi riavviare il "
                  "programma.");

    session.reset();
    fs::rename(longNamed, dataFolder / "ponti.sqlite");
    start(true, "PATH=" + dataFolder.string() + "/\nDB=ponti\n");
    ASSERT_NE(forms::app().loaded("frmMDI"), nullptr);
    EXPECT_TRUE(testing_support::messageTexts(*port).empty());
    port->clear();
    deleteTheDesign();
    EXPECT_TRUE(port->shown().empty()) << port->shown().front().text;
    db::Connection conn;
    conn.open((dataFolder / "ponti.sqlite").string());
    EXPECT_EQ(conn.query("SELECT * FROM MIXFILE").recordCount(), 0);
}

// A database that cannot be made leaves no folder that was not there, and
// the message says why in words, whatever the file system's code.
TEST_P(BrokenDatabase, ADatabaseThatCannotBeMadeLeavesNoFolderBehind) {
    struct Case {
        const char* name;
        std::string path;  // the PATH line's value
        std::string db;
        bool templateThere;
        std::string message;
    };
    const std::string stop = "Il programma non può partire: ";
    const std::string fresh = (folder.path() / "nuova" / "dati").string();
    const Case cases[] = {
        {"missing template", fresh + "/", "bralo", false,
         stop + "il database non esiste e manca il database di partenza da cui crearlo.\rDatabase: " + fresh +
             "/bralo.sqlite\r"},
        {"name too long", fresh + "/", std::string(300, 'x'), true,
         stop + "il nome del database è troppo lungo (il nome del file è di 307 byte; nella sua cartella può averne "
                "al massimo 247, per lasciare posto accanto al giornale delle modifiche)."},
        {"name too long in a folder that is there", folder.path().string() + "/", std::string(300, 'x'), true,
         stop + "il nome del database è troppo lungo (il nome del file è di 307 byte; nella sua cartella può averne "
                "al massimo 247, per lasciare posto accanto al giornale delle modifiche)."},
        {"a file in the way", (programFolder / "init.ini").string() + "/dati/", "bralo", true,
         stop +
             "la cartella del database non si può creare (sul percorso c'è un file al posto di una cartella).\rFile: " +
             (programFolder / "init.ini").string() + "\r"},
        {"null character", fresh + std::string(1, '\0') + "altro/", "bralo", true,
         stop + "il percorso del database contiene un carattere nullo, che i nomi dei file non ammettono.\rDatabase: " +
             fresh + "<NUL>altro/bralo.sqlite\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder.path());
        fs::create_directories(programFolder);
        start(c.templateThere, "PATH=" + c.path + "\nDB=" + c.db + "\n");
        const std::vector<std::string> shown = testing_support::messageTexts(*port);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front().rfind(c.message, 0), 0u) << shown.front();
        EXPECT_EQ(shown.front().find("codice"), std::string::npos) << shown.front();
        EXPECT_FALSE(fs::exists(folder.path() / "nuova"));
        EXPECT_EQ(forms::app().loaded("frmMDI"), nullptr);
    }
}

// A folder on the way to the database that cannot be looked into is told
// as one that cannot be reached, with its remedy, not as one that cannot be
// made: the first such folder from the root, the one to make reachable, and
// the database meant.
TEST_P(BrokenDatabase, AFolderThatCannotBeReachedIsToldAsSuch) {
    struct Case {
        const char* name;
        // Readies, under a folder of the test's own, the database's folder;
        // gives it and the folder the message names.
        std::pair<fs::path, fs::path> (*prepare)(const fs::path& own);
        const char* cause;
    };
    const Case cases[] = {
        {"no permission to look into it",
         [](const fs::path& own) {
             fs::create_directories(own / "chiusa");
             fs::permissions(own / "chiusa", fs::perms::none);
             return std::pair{own / "chiusa", own / "chiusa"};
         },
         "mancano i permessi"},
        {"no permission to look into a folder above it",
         [](const fs::path& own) {
             fs::create_directories(own / "chiusa" / "dati");
             fs::permissions(own / "chiusa", fs::perms::none);
             return std::pair{own / "chiusa" / "dati", own / "chiusa"};
         },
         "mancano i permessi"},
        // Going up from a folder is a look into it too.
        {"no permission to look into a folder the path leaves through ..",
         [](const fs::path& own) {
             fs::create_directories(own / "chiusa");
             fs::create_directories(own / "dati");
             fs::permissions(own / "chiusa", fs::perms::none);
             return std::pair{own / "chiusa" / ".." / "dati", own / "chiusa"};
         },
         "mancano i permessi"},
        {"a link to itself",
         [](const fs::path& own) {
             fs::create_symlink(own / "giro", own / "giro");
             return std::pair{own / "giro" / "dati", own / "giro" / "dati"};
         },
         "i collegamenti del percorso formano un ciclo"},
    };
    // Permission bits do not stop root.
    if (auto skipped = testing_support::asUnprivilegedUser([&] {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                const testing_support::ScratchFolder own;
                programFolder = own.path() / "programma";
                fs::create_directories(programFolder);
                const auto [unreachable, named] = c.prepare(own.path());
                start(true, "PATH=" + unreachable.string() + "/\n");
                const std::vector<std::string> shown = testing_support::messageTexts(*port);
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_EQ(shown.front(),
                          "Il programma non può partire: la cartella del database non si può raggiungere (" +
                              std::string(c.cause) + ").\rCartella: " + named.string() +
                              "\rDatabase: " + (unreachable / "bralo.sqlite").string() +
                              "\r\rRenderla raggiungibile, o indicare un'altra cartella nella riga "
                              "PATH del file " +
                              (programFolder / "init.ini").string() + ", poi riavviare il programma.");
                EXPECT_EQ(forms::app().loaded("frmMDI"), nullptr);
                // So that the folder can be removed.
                std::error_code ignored;
                fs::permissions(own.path() / "chiusa", fs::perms::owner_all, ignored);
            }
        }))
        GTEST_SKIP() << *skipped;
}

// What stands where the database, or a folder of its path, should be is
// named as what it is, whatever its permissions, and so is the supplied
// database when it cannot be read; never a fault of the disk, and nothing is
// made. Run as an unprivileged user, so that permission bits apply.
TEST_P(BrokenDatabase, WhatStandsInTheWayIsNamed) {
    const std::string stop = "Il programma non può partire: ";
    struct Case {
        const char* name;
        // Readies the case under a folder of the test's own; gives the PATH
        // line's folder, and the supplied database when it is the fault.
        std::pair<fs::path, fs::path> (*prepare)(const fs::path& own);
        // The message, with %O for the test's own folder and %I for init.ini.
        const char* message;
    };
    const Case cases[] = {
        {"a folder the user may not write at the path",
         [](const fs::path& own) {
             fs::create_directories(own / "dati" / "bralo.sqlite");
             fs::permissions(own / "dati" / "bralo.sqlite", fs::perms::owner_read | fs::perms::owner_exec);
             return std::pair{own / "dati", fs::path()};
         },
         "al posto del file c'è una cartella.\rDatabase: %O/dati/bralo.sqlite\r\rIndicare un altro database nelle "
         "righe PATH e DB del file %I, poi riavviare il programma."},
        {"a FIFO at the path",
         [](const fs::path& own) {
             fs::create_directories(own / "dati");
             ::mkfifo((own / "dati" / "bralo.sqlite").c_str(), 0600);
             return std::pair{own / "dati", fs::path()};
         },
         "al posto del file c'è una pipe con nome (FIFO).\rDatabase: %O/dati/bralo.sqlite\r\rIndicare un altro "
         "database nelle righe PATH e DB del file %I, poi riavviare il programma."},
        {"a file on the way",
         [](const fs::path& own) {
             std::ofstream(own / "reg") << "x";
             return std::pair{own / "reg" / "sub", fs::path()};
         },
         "la cartella del database non si può creare (sul percorso c'è un file al posto di una cartella).\rFile: "
         "%O/reg\rDatabase: %O/reg/sub/bralo.sqlite\r\rSpostare o rinominare quel file, o indicare un'altra "
         "cartella nella riga PATH del file %I, poi riavviare il programma."},
        {"a link to nowhere as the database's folder",
         [](const fs::path& own) {
             fs::create_symlink(own / "assente", own / "dang");
             return std::pair{own / "dang", fs::path()};
         },
         "la cartella del database non si può creare (sul percorso c'è un collegamento che non porta a nessuna "
         "cartella).\rCollegamento: %O/dang\rDatabase: %O/dang/bralo.sqlite\r\rCorreggere il collegamento, o "
         "indicare un'altra cartella nella riga PATH del file %I, poi riavviare il programma."},
        {"a link to nowhere above it",
         [](const fs::path& own) {
             fs::create_symlink("assente/dentro", own / "dang");
             return std::pair{own / "dang" / "sub", fs::path()};
         },
         "la cartella del database non si può creare (sul percorso c'è un collegamento che non porta a nessuna "
         "cartella).\rCollegamento: %O/dang\rDatabase: %O/dang/sub/bralo.sqlite\r\rCorreggere il collegamento, "
         "o indicare un'altra cartella nella riga PATH del file %I, poi riavviare il programma."},
        {"the supplied database unreadable",
         [](const fs::path& own) {
             std::ofstream(own / "modello.sqlite") << "x";
             fs::permissions(own / "modello.sqlite", fs::perms::none);
             return std::pair{own / "dati", own / "modello.sqlite"};
         },
         "il database non esiste e il database di partenza da cui crearlo non si può leggere (il file o la sua "
         "cartella non sono accessibili).\rDatabase: %O/dati/bralo.sqlite\rDatabase di partenza: "
         "%O/modello.sqlite\r\rRendere "
         "leggibile il database di partenza, o indicare un database esistente nelle righe PATH e DB del file %I, o "
         "reinstallare il programma, poi riavviare il programma."},
        {"the supplied database a folder",
         [](const fs::path& own) {
             fs::create_directories(own / "modello.sqlite");
             return std::pair{own / "dati", own / "modello.sqlite"};
         },
         "il database non esiste e il database di partenza da cui crearlo non si può leggere (al posto del file "
         "c'è una cartella).\rDatabase: %O/dati/bralo.sqlite\rDatabase di partenza: %O/modello.sqlite\r\rIndicare "
         "un database esistente nelle righe PATH e DB del file %I, o reinstallare il programma, poi riavviare il "
         "programma."},
        {"the supplied database a link to nowhere",
         [](const fs::path& own) {
             fs::create_symlink("assente.sqlite", own / "modello.sqlite");
             return std::pair{own / "dati", own / "modello.sqlite"};
         },
         "il database non esiste e il database di partenza da cui crearlo non si può leggere (al posto del file "
         "c'è un collegamento che non porta a nessun file).\rDatabase: %O/dati/bralo.sqlite\rDatabase di partenza: "
         "%O/modello.sqlite\r\rIndicare un database esistente nelle righe PATH e DB del file %I, o reinstallare il "
         "programma, poi riavviare il programma."},
        {"the supplied database behind a closed folder",
         [](const fs::path& own) {
             fs::create_directories(own / "chiusa");
             std::ofstream(own / "chiusa" / "modello.sqlite") << "x";
             fs::permissions(own / "chiusa", fs::perms::none);
             return std::pair{own / "dati", own / "chiusa" / "modello.sqlite"};
         },
         "il database non esiste e il database di partenza da cui crearlo non si può leggere (il file non si può "
         "raggiungere (mancano i permessi per entrare nella cartella %O/chiusa)).\rDatabase: %O/dati/bralo.sqlite\r"
         "Database di partenza: %O/chiusa/modello.sqlite\r\rRendere raggiungibile quella cartella, o indicare un "
         "database esistente nelle righe PATH e DB del file %I, o reinstallare il programma, poi riavviare il "
         "programma."},
        {"the supplied database behind a file",
         [](const fs::path& own) {
             std::ofstream(own / "reg") << "x";
             return std::pair{own / "dati", own / "reg" / "modello.sqlite"};
         },
         "il database non esiste e il database di partenza da cui crearlo non si può leggere (sul percorso c'è un "
         "file al posto di una cartella (%O/reg)).\rDatabase: %O/dati/bralo.sqlite\rDatabase di partenza: "
         "%O/reg/modello.sqlite\r\rIndicare un database esistente nelle righe PATH e DB del file %I, o reinstallare "
         "il programma, poi riavviare il programma."},
    };
    if (auto skipped = testing_support::asUnprivilegedUser([&] {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                const testing_support::ScratchFolder own;
                programFolder = own.path() / "programma";
                fs::create_directories(programFolder);
                const auto [path, unreadable] = c.prepare(own.path());
                // A supplied database the program could read, unless it is the fault.
                supplied = unreadable.empty() ? (own.path() / "assente.sqlite").string() : unreadable.string();
                const auto before = contentsOf(own.path());
                start(true, "PATH=" + path.string() + "/\n");
                std::string expected = stop + c.message;
                expected = basic::replaceAll(expected, "%O", own.path().string());
                expected = basic::replaceAll(expected, "%I", (programFolder / "init.ini").string());
                const std::vector<std::string> shown = testing_support::messageTexts(*port);
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_EQ(shown.front(), expected);
                EXPECT_EQ(forms::app().loaded("frmMDI"), nullptr);
                // Nothing made but the init.ini of the start.
                auto after = contentsOf(own.path());
                std::erase_if(after, [&](const auto& entry) { return entry.first == (programFolder / "init.ini"); });
                EXPECT_EQ(after, before);
                // So that the folder can be removed.
                std::error_code ignored;
                fs::permissions(own.path() / "dati" / "bralo.sqlite", fs::perms::owner_all, ignored);
                fs::permissions(own.path() / "chiusa", fs::perms::owner_all, ignored);
            }
        }))
        GTEST_SKIP() << *skipped;
}

// A database that was there at the start and whose folder, or a folder
// above it, can no longer be entered: Nuovo names the folder to open again,
// not a file that does not exist.
TEST_P(BrokenDatabase, NuovoBehindAFolderClosedSinceTheStartNamesIt) {
    struct Case {
        const char* name;
        const char* closed;  // under the test's own folder
    };
    const Case cases[] = {
        {"the database's folder", "gui/db"},
        {"a folder above it", "gui"},
    };
    // Copied where the unprivileged user may read it: the build's may lie
    // in a folder closed to it (a checkout under root's home).
    const std::string suppliedBytes = bytesOf(supplied);
    if (auto skipped = testing_support::asUnprivilegedUser([&] {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                const testing_support::ScratchFolder own;
                programFolder = own.path() / "programma";
                const fs::path data = own.path() / "gui" / "db", closed = own.path() / c.closed;
                fs::create_directories(programFolder);
                supplied = (own.path() / "modello.sqlite").string();
                std::ofstream(supplied, std::ios::binary) << suppliedBytes;
                start(true, "PATH=" + data.string() + "/\n");
                ASSERT_NE(forms::app().loaded("frmMDI"), nullptr);
                fs::permissions(closed, fs::perms::none);
                port->clear();
                forms::userMenu(*forms::findMenu(testing_support::aperta("frmMDI").menus, "Nuovo"));
                fs::permissions(closed, fs::perms::owner_all);
                const std::vector<std::string> shown = testing_support::messageTexts(*port);
                ASSERT_EQ(shown.size(), 1u);
                EXPECT_EQ(shown.front(),
                          "Errore: Apertura del database non riuscita: il file non si può raggiungere (mancano i "
                          "permessi per entrare nella cartella " +
                              closed.string() + ").\rDatabase: " + (data / "bralo.sqlite").string() +
                              "\rIl database non è stato aperto: rendere raggiungibile quella cartella, poi ripetere "
                              "l'operazione.");
            }
        }))
        GTEST_SKIP() << *skipped;
}

// A PATH relative to the program's current folder is told from the root.
TEST_P(BrokenDatabase, ARelativePathIsShownFromTheRoot) {
    fs::create_directories(programFolder / "dati");
    testing_support::writeRandomBytes(programFolder / "dati" / "bralo.sqlite");
    const fs::path before = fs::current_path();
    fs::current_path(programFolder);
    start(true, "PATH=dati/\n");
    fs::current_path(before);
    const std::vector<std::string> shown = testing_support::messageTexts(*port);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown.front().find("\rDatabase: " + (programFolder / "dati" / "bralo.sqlite").string() + "\r"),
              std::string::npos)
        << shown.front();
}

// A column gone while the program runs: loading a design tells it as every
// other database failure does, naming the file and the init.ini lines.
TEST_P(BrokenDatabase, CaricaOnADatabaseThatLostAColumnNamesTheFile) {
    fs::create_directories(programFolder);
    fs::create_directories(dataFolder);
    withSavedDesign(database);
    start(true);
    ASSERT_NE(forms::app().loaded("frmMDI"), nullptr);
    {
        db::Connection other;
        other.open(database.string());
        other.executeScript("ALTER TABLE MIXFILE DROP COLUMN rck28;");
    }
    port->clear();
    forms::userMenu(*forms::findMenu(testing_support::aperta("frmMDI").menus, "Carica"));
    forms::userPick(testing_support::aperta("frmElenco").control("List1"), 0);
    forms::userClick(testing_support::aperta("frmElenco").control("cmdConferm"));
    ASSERT_EQ(port->shown().size(), 1u);
    EXPECT_EQ(port->shown().front().text,
              "Errore: Lettura dal database non riuscita: nel database manca la colonna rck28.\rDatabase: " +
                  database.string() +
                  "\rI dati richiesti non sono stati letti: indicare un altro database nelle righe PATH e DB di "
                  "init.ini, poi riavviare il programma.");
}

// An init.ini that is no text, or no file at all, ends the start in one
// message naming it, before any database is made: no other database is
// used silently. A FIFO is not waited on and an endless device not read
// (each row has a time limit).
TEST_P(BrokenDatabase, AnInitIniThatCannotBeReadEndsTheStartNamingIt) {
    const std::string stop = "Il programma non può partire: ";
    const std::string instead = stop + "al posto del file di configurazione c'è ";
    const struct {
        const char* name;
        std::function<void(const fs::path& file)> make;
        std::string message;  // its start
    } cases[] = {
        {"bytes that are no text",
         [&](const fs::path& f) {
             std::ofstream(f, std::ios::binary) << "PATH=" + dataFolder.string() + "/\nDB=Societ\xE0\n";
         },
         stop + "il file di configurazione contiene alla riga 2"},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, instead + "una cartella."},
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
         instead + "una pipe con nome (FIFO)."},
        {"a link to an endless device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         instead + "un collegamento a un dispositivo."},
        {"a link to no file", [&](const fs::path& f) { fs::create_symlink(dataFolder / "init.ini", f); },
         instead + "un collegamento che non porta a nessun file."},
    };
    for (const auto& c : cases) {
        fs::remove_all(programFolder);
        fs::create_directories(programFolder);
        testing_support::inChildProcessWithin(30, [&] {
            SCOPED_TRACE(c.name);
            // A start on the defaults would make its database there.
            ::setenv("XDG_DATA_HOME", dataFolder.c_str(), 1);
            c.make(programFolder / "init.ini");
            startOnItsInitIni(true);
            const std::vector<std::string> shown = testing_support::messageTexts(*port);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown.front().rfind(c.message, 0), 0u) << shown.front();
            EXPECT_NE(shown.front().find("\rFile: " + (programFolder / "init.ini").string() + "\r"), std::string::npos);
            EXPECT_EQ(forms::app().loaded("frmMDI"), nullptr);
            EXPECT_FALSE(fs::exists(dataFolder));
        });
    }
}

// A disk too full for the copy of the supplied database, and one too full
// for the engine's files beside a database that is there: both told as a
// full disk, with the remedy, and no folder or copy left.
TEST_P(BrokenDatabase, AFullDiskIsToldAsSuch) {
    fs::create_directories(programFolder);
    const fs::path tooSmall = folder.path() / "piccolo", full = folder.path() / "pieno";
    const std::string templateFile = templateDatabaseFile();
    const auto skipped = testing_support::inChildProcess(
        [&] {
            return testing_support::smallDisks({{tooSmall, 64 * 1024}, {full, 1024 * 1024}});
        },
        [&] {
            const std::string stop = "Il programma non può partire: ";
            start(true, "PATH=" + (tooSmall / "dati").string() + "/\n");
            std::vector<std::string> shown = testing_support::messageTexts(*port);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown.front().rfind(stop + "il database di lavoro non si può creare nella sua cartella (il "
                                                 "disco è pieno).",
                                          0),
                      0u)
                << shown.front();
            EXPECT_NE(shown.front().find("\r\rLiberare spazio sul disco, o "), std::string::npos) << shown.front();
            EXPECT_TRUE(fs::is_empty(tooSmall));

            fs::create_directories(full / "dati");
            fs::copy_file(templateFile, full / "dati" / "bralo.sqlite");
            // Reading a file in write-ahead-log mode needs the engine's
            // files beside it.
            testing_support::leaveInLogMode(full / "dati" / "bralo.sqlite");
            testing_support::fillUp(full);
            start(true, "PATH=" + (full / "dati").string() + "/\n");
            shown = testing_support::messageTexts(*port);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown.front().rfind(stop + "il disco è pieno.\rDatabase: ", 0), 0u) << shown.front();
            EXPECT_NE(shown.front().find("\r\rLiberare spazio sul disco, o "), std::string::npos) << shown.front();
        });
    if (skipped) GTEST_SKIP() << *skipped;
}

INSTANTIATE_TEST_SUITE_P(BothEditions, BrokenDatabase,
                         ::testing::Values(session::Edition::Current, session::Edition::Earlier), [](const auto& info) {
                             return info.param == session::Edition::Current ? "corrente" : "precedente";
                         });

}  // namespace
