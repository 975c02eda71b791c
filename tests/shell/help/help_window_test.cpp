// The "?" menu: which text the help window shows, when it may be edited,
// what "Salva" stores and how a save the database refuses is told.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "headless_program.h"
#include "platform/db/connection.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "platform/forms/user_actions.h"
#include "session/config.h"
#include "session/design_state.h"
#include "shell/help_window.h"
#include "support/child_process.h"
#include "support/headless_application.h"
#include "support/open_window.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace {

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scratch database is a copy of the template named "prova", so tests may change it
        // freely; the config is set first because databaseFile derives from it.
        session::config() = session::Config{folder.withSeparator(), "prova", false};
        std::filesystem::copy_file(testing_support::templateDatabaseFile(), session::databaseFile());
        // Registering the frmHelp factory lets mostraHelp open the help window by name.
        forms::app().registerForm("frmHelp", [] { return std::make_unique<shell::frmHelp>(); });
        database.open(session::databaseFile());
        // Clearing codes '2' and 'X9' makes their content known: X9 has no text, and 2 has exactly
        // the two rows inserted next.
        database.execute("DELETE FROM Help WHERE Finestra IN ('2', 'X9')");
        // A file filled by hand may hold a second row for a code: the first
        // is the code's text.
        database.execute("INSERT INTO Help (Finestra, Help) VALUES ('2', 'Tipo di struttura'), ('2', 'Seconda riga')");
    }
    // Closes the test's own connection to the scratch file.
    void TearDown() override { database.close(); }

    // The help window reads its code from TabForm, so the code is set before mostraHelp runs
    // inside an event.
    static void askHelp(const std::string& code) {
        session::designState().TabForm = code;
        forms::app().runEvent([] { shell::mostraHelp(); });
    }
    static forms::Control& control(const char* name) { return testing_support::aperta("frmHelp").control(name); }
    static std::vector<std::string> messages() {
        std::vector<std::string> texts;
        // The cast requires the application's port to be a QueueMessagePort; a dynamic_cast to a
        // reference throws std::bad_cast otherwise.
        for (const auto& m : dynamic_cast<forms::QueueMessagePort&>(forms::app().messages()).shown())
            texts.push_back(m.text);
        return texts;
    }
    std::string sql(const std::string& query) {
        db::Recordset rows = database.query(query);
        // Returns the first column of the first row as text, or "" when the query returns no row.
        return rows.eof() ? "" : rows.field(rows.columns().at(0)).toText();
    }

    testing_support::ScratchFolder folder;
    testing_support::FreshSession session;
    db::Connection database;
};

// Without DEBUG, Salva stays hidden and txtHelp locked; an unknown code shows a message and keeps
// the previous text and the window, but still updates txtForm.
TEST_F(HelpWindowTest, WithoutDebugTheTextIsReadOnlyAndAMissingOneKeepsThePrevious) {
    askHelp("2");
    EXPECT_EQ(control("txtHelp").text(), "Tipo di struttura");  // the first of its two rows
    EXPECT_EQ(control("txtForm").text(), "2");
    EXPECT_FALSE(control("cmdSalva").visible);
    EXPECT_TRUE(control("txtHelp").locked);

    askHelp("X9");
    EXPECT_EQ(messages(), std::vector<std::string>{"Help Mancante : X9"});
    EXPECT_EQ(control("txtHelp").text(), "Tipo di struttura");
    EXPECT_EQ(control("txtForm").text(), "X9");
    EXPECT_TRUE(testing_support::aperta("frmHelp").visible());
}

TEST_F(HelpWindowTest, OverviewOnANewWindowCannotBeSaved) {
    // A blank code gives a text that opens with "- File :" and shows Salva even without DEBUG, yet
    // the click refuses and stores no row with a blank code.
    askHelp("  ");
    EXPECT_EQ(control("txtHelp").text().substr(0, 10), "- File :\r\n");
    EXPECT_TRUE(control("cmdSalva").visible);
    forms::userClick(control("cmdSalva"));
    EXPECT_EQ(messages(), std::vector<std::string>{"Non è possibile salvare i dati di questa finestra"});
    EXPECT_EQ(sql("SELECT count(*) FROM Help WHERE trim(Finestra) = ''"), "0");
}

TEST_F(HelpWindowTest, SavingANewCodeAddsATrimmedRowAndAnOldOneChangesOnlyItsText) {
    session::config().DEBUG = true;
    // Both the code and the text are trimmed before they are stored: " X9 " and "  Nuovo aiuto  "
    // become X9 and Nuovo aiuto.
    askHelp(" X9 ");
    EXPECT_FALSE(control("txtHelp").locked);
    control("txtHelp").setText("  Nuovo aiuto  ");
    forms::userClick(control("cmdSalva"));
    EXPECT_EQ(sql("SELECT Help FROM Help WHERE Finestra = 'X9'"), "Nuovo aiuto");

    // The row count taken before the second save shows that the save updates the existing row
    // instead of adding one.
    const std::string rows = sql("SELECT count(*) FROM Help");
    askHelp("2");
    control("txtHelp").setText("Struttura armata o precompressa");
    forms::userClick(control("cmdSalva"));
    // Ordered by rowid, the first row of code 2 takes the new text and the second row keeps its
    // own.
    EXPECT_EQ(sql("SELECT group_concat(Help, '|') FROM (SELECT Help FROM Help WHERE Finestra = '2' ORDER BY rowid)"),
              "Struttura armata o precompressa|Seconda riga");
    EXPECT_EQ(sql("SELECT count(*) FROM Help"), rows);
    EXPECT_EQ(messages().back(), "I dati sono stati salvati inmaniera corretta");
}

// The database gone from its path, with no design connection open: asking
// for a help text says that the database was not opened, saving one that
// nothing was saved.
TEST_F(HelpWindowTest, ADatabaseGoneIsToldAsWhatTheWindowWasDoing) {
    session::config().DEBUG = true;
    askHelp("2");
    std::filesystem::remove(session::databaseFile());
    // Both messages open with this text about the file, the database path after it, each line
    // ended by "\r", followed by the advice for the action.
    const std::string gone =
        "Il file è stato sostituito o cancellato mentre il programma lo teneva aperto.\rDatabase: " +
        session::databaseFile() + "\r";
    const struct {
        const char* action;
        std::function<void()> act;
        std::string told;
    } cases[] = {
        {"?", [] { askHelp("2"); },
         gone + "Il database non è stato aperto: riavviare il programma, poi ripetere "
                "l'operazione."},
        {"Salva", [] { forms::userClick(control("cmdSalva")); },
         gone + "Nessun dato è stato salvato: riavviare il programma, poi ripetere l'operazione."},
    };
    // The cases run in order on the same removed file, and each checks only the last message
    // shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        c.act();
        EXPECT_EQ(messages().back(), c.told);
    }
}

// Salva at the start window, before any design opened the database: the
// save opens a connection of its own, and a refusal of that opening, or of
// the look-up that readies it, is the save's: nothing saved. Run as an
// unprivileged user, since root reads a file whatever its permissions.
class HelpSaveRefused : public ::testing::TestWithParam<session::Edition> {};

INSTANTIATE_TEST_SUITE_P(BothEditions, HelpSaveRefused,
                         ::testing::Values(session::Edition::Current, session::Edition::Earlier), [](const auto& info) {
                             // Names each instance after its edition, so a failure in either
                             // edition is told apart.
                             return info.param == session::Edition::Current ? "corrente" : "precedente";
                         });

TEST_P(HelpSaveRefused, AtTheStartWindowItIsToldAsTheSave) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        // Done to the file before Salva; another program's connection, when
        // it holds the file while Salva waits for it.
        std::function<std::unique_ptr<db::Connection>(const fs::path& file)> change;
        std::string refused;  // what failed and why
        std::string told;     // after "Database: FILE\r"
    };
    const Case cases[] = {
        {"another program holds the file",
         [](const fs::path& f) {
             // The other connection takes an exclusive lock and is returned, so it keeps holding
             // the file until its case ends.
             auto other = std::make_unique<db::Connection>();
             other->open(f.string());
             other->execute("BEGIN EXCLUSIVE");
             return other;
         },
         "Il database è occupato da un altro programma.",
         "Nessun dato è stato salvato: attendere che l'altro programma finisca, o chiuderlo, poi ripetere "
         "l'operazione."},
        {"no database at the path",
         [](const fs::path& f) {
             // Random bytes in place of the database leave no valid SQLite file at the path.
             testing_support::writeRandomBytes(f);
             return nullptr;
         },
         "Errore: Scrittura nel database non riuscita: il file non è un database valido o è danneggiato.",
         "Nessun dato è stato salvato: ripristinarlo da una copia, o indicare un altro database nelle righe PATH e "
         "DB di init.ini, poi riavviare il programma."},
        {"the file unreadable",
         [](const fs::path& f) {
             ::chmod(f.c_str(), 0);
             return nullptr;
         },
         "Errore: Scrittura nel database non riuscita: il file o la sua cartella non sono accessibili.",
         "Nessun dato è stato salvato: controllare i permessi del file e della sua cartella, poi ripetere "
         "l'operazione."},
    };
    // The template's bytes are read once and written into each case's own folder, so every case
    // starts from the same database.
    const std::string supplied = testing_support::bytesOf(testing_support::templateDatabaseFile());
    // When asUnprivilegedUser returns a reason instead of running the cases, the test is skipped
    // with that reason rather than failed.
    if (auto skipped = testing_support::asUnprivilegedUser([&] {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.what);
                testing_support::ScratchFolder folder;
                const fs::path file = folder.path() / "bralo.sqlite";
                std::ofstream(file, std::ios::binary) << supplied;
                auto port = std::make_shared<forms::QueueMessagePort>();
                headless::Options options;
                options.edition = GetParam();
                // DEBUG=True is what lets the help text be edited and saved, as the earlier tests
                // show.
                options.iniLines = {"DEBUG=True"};
                options.database = file.string();
                options.port = port;
                headless::Program program(options);
                // The help window is opened and its text changed before the file is touched, so
                // only Salva meets the changed file.
                program.act("menu ?");
                program.act("set frmHelp.txtHelp Il tipo di opera");
                // Kept in a local so that a lock taken by the case lasts through the click.
                const auto other = c.change(file);
                program.act("click frmHelp.cmdSalva");
                // The expected message is what failed, then "\rDatabase: " with the file and "\r",
                // then the advice.
                EXPECT_EQ(testing_support::messageTexts(*port).back(),
                          c.refused + "\rDatabase: " + file.string() + "\r" + c.told);
            }
        }))
        GTEST_SKIP() << *skipped;
}

}  // namespace
