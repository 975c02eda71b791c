// The program started on a database that cannot be used as it should, in
// both editions: one message in Italian that says what is wrong, where,
// and what to change in init.ini; nothing of the database is lost.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/forms/application.h"
#include "platform/forms/user_actions.h"
#include "shell/config.h"
#include "shell/design_state.h"
#include "shell/session.h"
#include "shell/startup.h"
#include "support/headless_application.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::bytesOf;
using testing_support::templateDatabaseFile;

// Every file under the folder with its content: what a start may not change.
std::vector<std::pair<std::string, std::string>> contentsOf(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        all.emplace_back(entry.path().string(), entry.is_regular_file() ? bytesOf(entry.path()) : "(cartella)");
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

class BrokenDatabase : public ::testing::TestWithParam<shell::Edition> {
protected:
    void SetUp() override { ASSERT_TRUE(fs::exists(templateDatabaseFile())); }
    void TearDown() override { session.reset(); }

    // The program's start in a folder whose init.ini names the database.
    void start(bool templateThere) {
        std::ofstream(programFolder / "init.ini") << "PATH=" << dataFolder.string() << "/\nDB=bralo\n";
        session.emplace(GetParam());
        port = session->port();
        shell::StartOptions options;
        options.iniFolders = {programFolder.string()};
        options.templateDatabase = templateThere ? templateDatabaseFile() : (programFolder / "assente.sqlite").string();
        forms::app().runEvent([&] { shell::startProgram(options); });
    }

    testing_support::ScratchFolder folder;
    fs::path programFolder = folder.path() / "programma";
    fs::path dataFolder = folder.path() / "dati";
    fs::path database = dataFolder / "bralo.sqlite";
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
        {"missing table",
         [](const fs::path& f) { templateCopy(f, [](db::Connection& c) { c.executeScript("DROP TABLE MIXFILE;"); }); },
         true, stop + "nel database manca la tabella MIXFILE.", false},
        {"missing tables",
         [](const fs::path& f) {
             templateCopy(f, [](db::Connection& c) { c.executeScript("DROP TABLE stampa; DROP TABLE dosaggi;"); });
         },
         true, stop + "nel database mancano le tabelle stampa, dosaggi.", false},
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
        forms::Control& list = forms::app().loaded("frmElenco")->control("List1");
        ASSERT_EQ(list.items, std::vector<std::string>{"Ponte"});
        forms::userPick(list, 0);
        forms::userClick(forms::app().loaded("frmElenco")->control("cdmCanc"));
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

INSTANTIATE_TEST_SUITE_P(BothEditions, BrokenDatabase,
                         ::testing::Values(shell::Edition::Current, shell::Edition::Earlier), [](const auto& info) {
                             return info.param == shell::Edition::Current ? "corrente" : "precedente";
                         });

}  // namespace
