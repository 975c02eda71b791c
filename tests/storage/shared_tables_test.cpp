// The saved designs, their stored charts and the help texts, which the
// programs of both editions share on one file, while another program writes
// them: a save that finds a name taken meanwhile asks before replacing it
// and a help text stays one row, whatever the other program wrote while the
// save waited for the file; a design that another program deleted or
// renamed after the list showed it is named, not loaded, and the list is
// filled again; a help text asked while the other program holds the file
// past the wait is told as not read, and a chart left then stays open.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "leaving_a_chart.h"
#include "platform/db/connection.h"
#include "platform/forms/application.h"
#include "program_user.h"
#include "support/acting_port.h"
#include "support/busy_waits.h"
#include "support/design_roads.h"
#include "support/headless_application.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"
#include "support/write_in_progress.h"

namespace {

using session::Edition;

class User : public storagetest::ProgramUser {
public:
    using ProgramUser::ProgramUser;

    void reply(forms::MsgResult answer) { port_->queue(answer); }
    // While the box of that text is on screen, `act` runs once, as another
    // program may act then.
    void whileShown(const std::string& text, std::function<void()> act) {
        forms::app().setMessagePort(std::make_shared<testing_support::ActingPort>(*port_, text, std::move(act)));
    }
    std::string questionWindow() const { return program_->questionWindow().name(); }
    forms::Control& control(const std::string& target) const { return program_->control(target); }
    // The first column of the first row of a query on the program's design
    // connection, which alone sees its rows of the sheets.
    std::string ownRows(const std::string& query) const {
        const db::Recordset rows = program_->connessioneScript().query(query);
        return rows.empty() ? "" : rows.rows().front().front().toText();
    }
};

class SharedTables : public ::testing::TestWithParam<Edition> {
protected:
    void SetUp() override {
        std::filesystem::copy_file(testing_support::templateDatabaseFile(), database);
        otherProgram(testing_support::kAggregatiDellaStrada);
    }

    // A change another program commits at once, without waiting for the
    // file: it fails while this program holds the write lock.
    void otherProgram(const std::string& change) const {
        db::Connection other;
        other.open(database);
        other.execute("PRAGMA busy_timeout = 0");
        other.executeScript(change);
    }
    // The first column of the first row of a query, as another program reads it.
    std::string stored(const std::string& query) const {
        db::Connection other;
        other.open(database);
        const db::Recordset rows = other.query(query);
        return rows.empty() ? "" : rows.rows().front().front().toText();
    }
    // The waits for the file that the user's actions begin while another
    // program holds it, with the program's wait shortened.
    long long waitsWhileHeld(User& user, const std::string& actions) const {
        const testing_support::BusyWaits waits;
        db::Connection other;
        other.open(database);
        other.executeScript("BEGIN EXCLUSIVE");
        user.act(actions);
        return waits.begun();
    }
    // The road of the edition up to the name question.
    static std::string toTheName() { return testing_support::stradaFinoAlNome(GetParam()); }

    testing_support::ScratchFolder folder;
    const std::string database = (folder.path() / "bralo.sqlite").string();
};

INSTANTIATE_TEST_SUITE_P(BothEditions, SharedTables, ::testing::Values(Edition::Current, Edition::Earlier),
                         [](const auto& edition) { return edition.param == Edition::Current ? "Current" : "Earlier"; });

// The question on a name another program took while the save waited is
// asked with the file free (the other program changes its design meanwhile),
// and the answer holds: No keeps the other program's design, Yes replaces it.
// A name written in other letters is the same name.
TEST_P(SharedTables, ANameAnotherProgramSavesWhileTheSaveWaitsIsAskedAbout) {
    const std::string question = "Stai per sovrascrivere o modificare un codice esistente.\rConfermi l'operazione ?";
    struct Case {
        std::string stored;  // the name as the other program wrote it
        bool replace;
    };
    for (const Case& c : {Case{"PONTE", false}, Case{"PONTE", true}, Case{"ponte", true}}) {
        SCOPED_TRACE(c.stored + (c.replace ? ", Sì" : ", No"));
        otherProgram("DELETE FROM MIXFILE");
        User user(GetParam(), database);
        user.act(toTheName());
        user.whileShown(question, [this] { otherProgram("UPDATE MIXFILE SET acqua = 160"); });
        {
            const testing_support::WriteInProgress other(database, "INSERT INTO MIXFILE (NOMEMIX, acqua) VALUES ('" +
                                                                       c.stored + "', 150)");
            user.reply(c.replace ? forms::MsgResult::Yes : forms::MsgResult::No);
            user.act("answer ponte");
        }
        EXPECT_EQ(user.lastMessage(), question);
        EXPECT_EQ(user.questionWindow(), c.replace ? "frmQuery23" : "frmQuery22");
        EXPECT_EQ(stored("SELECT count(*) || '/' || (acqua = 160) FROM MIXFILE"), c.replace ? "1/0" : "1/1");
    }
}

// Likewise the question on a chart another program stored under the name
// while the store waited.
TEST_P(SharedTables, AChartAnotherProgramStoresWhileTheStoreWaitsIsAskedAbout) {
    const std::string question = "E' già presente un mix in memoria, lo si vuole sostituire ?";
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "Sì" : "No");
        otherProgram("DELETE FROM MIXFILE; DELETE FROM MisceleSalvate;");
        User user(GetParam(), database);
        user.act(toTheName() +
                 "\nanswer ponte\nanswer s\nclose frmStampaVapore\nanswer 1\nanswer 2\nanswer S4\nanswer G20");
        ASSERT_TRUE(testing_support::isShown("frmStampaGrafico"));
        user.whileShown(question, [this] {
            otherProgram("UPDATE MisceleSalvate SET descrizione = 'cambiato' WHERE Nome = 'PONTE'");
        });
        {
            const testing_support::WriteInProgress other(
                database, "INSERT INTO MisceleSalvate (Nome, Ordine, descrizione) VALUES ('PONTE', 2, 'altro')");
            user.reply(replace ? forms::MsgResult::Yes : forms::MsgResult::No);
            user.act("close frmStampaGrafico");
        }
        EXPECT_EQ(user.lastMessage(), question);
        EXPECT_EQ(user.questionWindow(), "frmQuery28");
        EXPECT_EQ(stored("SELECT (count(*) > 20) || '/' || count(nullif(descrizione <> 'cambiato', 1)) "
                         "FROM MisceleSalvate WHERE Nome = 'PONTE'"),
                  replace ? "1/0" : "0/1");
    }
}

// Leaving a chart whose store another program keeps waiting past the wait
// (it holds the file) stops there: the chart stays open, nothing is stored
// and the text says so. The same action, repeated once the file is free,
// stores the chart (asking first when the other program stored one under
// the name meanwhile) and does what it does.
TEST_P(SharedTables, LeavingAChartWhileAnotherProgramHoldsTheFileKeepsItUntilTheFileIsFree) {
    struct Case {
        const char* leave;
        bool storedMeanwhile;            // by the other program, under the design's name
        std::function<bool()> leftDone;  // what the action does once the chart is stored
    };
    const Case cases[] = {
        {"close frmStampaGrafico", false, [] { return testing_support::isShown("frmQuery28"); }},
        {"menu Nuovo", true, [] { return testing_support::isShown("frmQuery2"); }},
        {"menu Carica", false, [] { return testing_support::isShown("frmElenco"); }},
        {"menu Esci", true, [] { return forms::app().quitRequested(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leave);
        otherProgram("DELETE FROM MIXFILE; DELETE FROM MisceleSalvate;");
        User user(GetParam(), database);
        // The wait for the file shortened (the program waits 5 s).
        user.act(toTheName() +
                 "\nanswer ponte\nanswer s\nclose frmStampaVapore\nanswer 1\nanswer 2\nanswer S4\nanswer G20\n"
                 "sql PRAGMA busy_timeout = 50");
        ASSERT_TRUE(testing_support::isShown("frmStampaGrafico"));
        {
            db::Connection other;
            other.open(database);
            other.executeScript("BEGIN IMMEDIATE");
            user.act(c.leave);
            EXPECT_EQ(user.lastMessage(), "Il database è occupato da un altro programma.\rDatabase: " + database +
                                              "\rLa curva del foglio \"Curva granulometrica - PONTE\" non è ancora "
                                              "salvata e il foglio resta aperto: attendere che l'altro programma "
                                              "finisca, o chiuderlo, poi ripetere l'operazione.");
            EXPECT_EQ(user.lastIcon(), forms::MsgIcon::Exclamation);
            EXPECT_TRUE(testing_support::isShown("frmStampaGrafico"));
            EXPECT_FALSE(c.leftDone());
            if (c.storedMeanwhile)
                other.execute("INSERT INTO MisceleSalvate (Nome, Ordine, descrizione) VALUES ('PONTE', 2, 'altro')");
            other.executeScript("COMMIT");
        }
        EXPECT_EQ(stored("SELECT count(*) FROM MisceleSalvate"), c.storedMeanwhile ? "1" : "0");

        if (c.storedMeanwhile) user.reply(forms::MsgResult::Yes);
        user.act(c.leave);
        if (c.storedMeanwhile) {
            EXPECT_EQ(user.lastMessage(), "E' già presente un mix in memoria, lo si vuole sostituire ?");
        }
        EXPECT_FALSE(testing_support::isShown("frmStampaGrafico"));
        EXPECT_TRUE(c.leftDone());
        EXPECT_EQ(
            stored("SELECT (count(*) > 20) || '/' || count(nullif(descrizione <> 'altro', 1)) FROM MisceleSalvate "
                   "WHERE Nome = 'PONTE'"),
            "1/0");
    }
}

// A chart drawn on a database that could only be read when the program
// started, and may be written now: its store opens the file anew for
// writing, with the rows of the sheets. Another program holding the file
// then stops the store and the action that left the chart, which stays open
// with every row of its own; the same action repeated once the file is
// free stores the curve.
TEST_P(SharedTables, AChartOpenedAnewForWritingWhileAnotherProgramHoldsTheFileKeepsItsRows) {
    const std::string sheetRows = "SELECT (SELECT count(*) FROM stampa) || '/' || (SELECT count(*) FROM Grafico)";
    for (const storagetest::LeavingAChart& c : storagetest::waysOfLeavingAChart()) {
        SCOPED_TRACE(c.leave);
        otherProgram("DELETE FROM MIXFILE; DELETE FROM MisceleSalvate;");
        User(GetParam(), database).act(toTheName() + "\nanswer ponte");
        testing_support::makeReadOnlyForTheEngine(database);
        User user(GetParam(), database);
        user.act(
            "menu Carica\npick frmElenco.List1 PONTE\nclick frmElenco.cmdConferm\nclose frmStampaVapore\nanswer 1\n"
            "answer 2\nanswer S4\nanswer G20");
        ASSERT_TRUE(testing_support::isShown("frmStampaGrafico"));
        const std::string drawn = user.ownRows(sheetRows);
        testing_support::makeReadOnlyForTheEngine(database, false);
        EXPECT_EQ(waitsWhileHeld(user, c.leave), 1);
        EXPECT_EQ(user.lastMessage(), "Il database è occupato da un altro programma.\rDatabase: " + database +
                                          "\rLa curva del foglio \"Curva granulometrica - PONTE\" non è ancora "
                                          "salvata e il foglio resta aperto: attendere che l'altro programma "
                                          "finisca, o chiuderlo, poi ripetere l'operazione.");
        EXPECT_TRUE(testing_support::isShown("frmStampaGrafico"));
        EXPECT_FALSE(c.leftDone());
        EXPECT_EQ(user.ownRows(sheetRows), drawn);

        user.act(c.leave);
        EXPECT_FALSE(testing_support::isShown("frmStampaGrafico"));
        EXPECT_TRUE(c.leftDone());
        EXPECT_EQ(stored("SELECT count(*) FROM MisceleSalvate WHERE Nome = 'PONTE'"), "52");
    }
}

// A viewer closed with the design whose closing step the database refuses
// for good, other than a chart's store: its sheet is said closed with the
// new design and the step after it not done; no curve is named. The summary
// sheet of a loaded design goes on to its stored chart, in a table another
// program dropped.
TEST_P(SharedTables, AViewerWhoseNextStepIsRefusedClosesWithTheDesignAndSaysSo) {
    otherProgram("DELETE FROM MIXFILE; DELETE FROM MisceleSalvate;");
    User(GetParam(), database).act(toTheName() + "\nanswer ponte");
    User user(GetParam(), database);
    user.act("menu Nuovo\nmenu Carica\npick frmElenco.List1 PONTE\nclick frmElenco.cmdConferm");
    ASSERT_TRUE(testing_support::isShown("frmStampaVapore"));
    otherProgram("DROP TABLE MisceleSalvate");
    user.act("menu Nuovo");
    EXPECT_EQ(
        user.lastMessage(),
        "Errore: Lettura dal database non riuscita: nel database manca la tabella MisceleSalvate.\rDatabase: " +
            database +
            "\rI dati richiesti non sono stati letti: indicare un altro database nelle righe PATH e DB di "
            "init.ini, poi riavviare il programma.\rIl foglio \"Informazioni Riepilogative - PONTE\" del mix "
            "precedente è stato chiuso con il nuovo mix, ma il passo che segue la sua chiusura non è stato eseguito.");
    EXPECT_FALSE(testing_support::isShown("frmStampaVapore"));
    EXPECT_TRUE(testing_support::isShown("frmQuery2"));
}

// Leaving a chart when the disk is full: the chart closes with the design,
// as a chart whose store is refused for good does, so the user can go on;
// the text names the curve not stored and what to do, with no repeat,
// since none stores the curve of a closed chart. The pages the file may
// grow to stand for the free disk, with the table's page filled by the
// curve of another design.
TEST_P(SharedTables, LeavingAChartWhenTheDiskIsFullClosesItAndSaysItsCurveWasNotStored) {
    struct Case {
        const char* leave;
        bool storedBefore;  // under the design's name: the question answered Yes
        const char* closedWith;
        std::function<bool()> leftDone;
    };
    const Case cases[] = {
        {"menu Nuovo", true, "il nuovo mix", [] { return testing_support::isShown("frmQuery2"); }},
        {"menu Carica", false, "il nuovo mix", [] { return testing_support::isShown("frmElenco"); }},
        {"menu Esci", false, "il programma", [] { return forms::app().quitRequested(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leave);
        otherProgram("DELETE FROM MIXFILE; DELETE FROM MisceleSalvate;");
        User user(GetParam(), database);
        user.act(toTheName() +
                 "\nanswer ponte\nanswer s\nclose frmStampaVapore\nanswer 1\nanswer 2\nanswer S4\nanswer G20");
        ASSERT_TRUE(testing_support::isShown("frmStampaGrafico"));
        otherProgram(std::string(c.storedBefore ? "INSERT INTO MisceleSalvate (Nome, Ordine, descrizione) VALUES "
                                                  "('PONTE', 2, 'altro');"
                                                : "") +
                     "INSERT INTO MisceleSalvate (Nome, Ordine, descrizione) VALUES ('VIADOTTO', 2, printf('%.*c', "
                     "(SELECT page_size FROM pragma_page_size) - 200, 'x')); VACUUM;");
        user.act("sql PRAGMA main.max_page_count = " + stored("PRAGMA page_count"));
        if (c.storedBefore) user.reply(forms::MsgResult::Yes);
        user.act(c.leave);
        EXPECT_EQ(user.lastMessage(), "Il disco è pieno.\rDatabase: " + database +
                                          "\rLa curva del foglio \"Curva granulometrica - PONTE\" non è stata salvata "
                                          "e il foglio è stato chiuso con " +
                                          c.closedWith + ": liberare spazio sul disco prima di salvare altri dati.");
        EXPECT_EQ(user.lastIcon(), forms::MsgIcon::Exclamation);
        EXPECT_FALSE(testing_support::isShown("frmStampaGrafico"));
        EXPECT_TRUE(c.leftDone());
        EXPECT_EQ(stored("SELECT group_concat(descrizione) FROM MisceleSalvate WHERE Nome = 'PONTE'"),
                  c.storedBefore ? "altro" : "");
    }
}

TEST_P(SharedTables, AHelpTextAnotherProgramSavesWhileTheSaveWaitsStaysOneRow) {
    otherProgram("DELETE FROM Help WHERE Finestra = '1'");
    User user(GetParam(), database, {"DEBUG=True"});
    user.act("menu ?");
    ASSERT_EQ(user.lastMessage(), "Help Mancante : 1");
    user.act("set frmHelp.txtHelp Il tipo di opera");
    {
        const testing_support::WriteInProgress other(database,
                                                     "INSERT INTO Help (Finestra, Help) VALUES ('1', 'altro testo')");
        user.act("click frmHelp.cmdSalva");
    }
    EXPECT_EQ(user.lastMessage(), "I dati sono stati salvati inmaniera corretta");
    EXPECT_EQ(stored("SELECT count(*) || '/' || Help FROM Help WHERE Finestra = '1'"), "1/Il tipo di opera");
    user.act("menu ?");
    EXPECT_EQ(user.control("frmHelp.txtHelp").text(), "Il tipo di opera");
}

// Help asked while another program holds the file past the wait: the read
// is refused in words that say what was not read and what to do, with no
// word of saving; asked again once the file is free, the text shows.
TEST_P(SharedTables, HelpAskedWhileAnotherProgramHoldsTheFileSaysItWasNotRead) {
    User user(GetParam(), database);
    // The wait for the file shortened (the program waits 5 s) on the
    // connection that reads the help texts.
    user.act("menu Nuovo\nsql PRAGMA busy_timeout = 50");
    {
        db::Connection other;
        other.open(database);
        other.executeScript("BEGIN EXCLUSIVE");
        user.act("menu ?");
    }
    EXPECT_EQ(user.lastMessage(), "Il database è occupato da un altro programma.\rDatabase: " + database +
                                      "\rI dati richiesti non sono stati letti: attendere che l'altro programma "
                                      "finisca, o chiuderlo, poi ripetere l'operazione.");
    EXPECT_EQ(user.lastIcon(), forms::MsgIcon::Exclamation);
    user.act("menu ?");
    EXPECT_EQ(user.control("frmHelp.txtHelp").text(), stored("SELECT Help FROM Help WHERE Finestra = '2'"));
}

// An action that another program's lock refuses costs the user one wait for
// the lock, whether it opens a connection of its own or the design
// connection, or reuses the design connection.
TEST_P(SharedTables, AnActionRefusedForAnotherProgramsLockWaitsOnce) {
    struct Case {
        const char* what;
        std::string before;  // the user's actions before the other program takes the lock
        std::string refused;
        std::string message;  // what the box begins with
    };
    const std::string busy = "Il database è occupato da un altro programma.\rDatabase: " + database + "\r";
    const Case cases[] = {
        {"help read at the start window", "", "menu ?", busy + "I dati richiesti non sono stati letti"},
        {"help saved at the start window", "menu ?\nset frmHelp.txtHelp Il tipo di opera", "click frmHelp.cmdSalva",
         busy + "Nessun dato è stato salvato"},
        {"Carica as the first step", "", "menu Carica", busy + "I dati richiesti non sono stati letti"},
        {"Aggregati as the first step", "", "menu Aggregati", busy + "I dati richiesti non sono stati letti"},
        {"help read on the design connection", "menu Nuovo", "menu ?", busy + "I dati richiesti non sono stati letti"},
        {"Carica on the design connection", "menu Nuovo", "menu Carica",
         busy + "I dati richiesti non sono stati letti"},
        {"the design saved", toTheName(), "answer ponte", busy + "Nessun dato è stato salvato"},
        {"the chart stored",
         toTheName() + "\nanswer ponte\nanswer s\nclose frmStampaVapore\nanswer 1\nanswer 2\nanswer S4\nanswer G20",
         "close frmStampaGrafico", busy + "La curva del foglio"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        User user(GetParam(), database, {"DEBUG=True"});
        user.act(c.before);
        EXPECT_EQ(waitsWhileHeld(user, c.refused), 1);
        EXPECT_EQ(user.lastMessage().rfind(c.message, 0), 0u) << user.lastMessage();
    }
}

TEST_P(SharedTables, ADesignAnotherProgramDeletedOrRenamedIsNamedAndTheListFilledAgain) {
    struct Case {
        const char* change;
        std::vector<std::string> listed;
    };
    for (const Case& c :
         {Case{"DELETE FROM MIXFILE WHERE NOMEMIX = 'PONTE'", {"VIADOTTO"}},
          Case{"UPDATE MIXFILE SET NOMEMIX = 'PONTE NUOVO' WHERE NOMEMIX = 'PONTE'", {"PONTE NUOVO", "VIADOTTO"}}}) {
        SCOPED_TRACE(c.change);
        otherProgram("DELETE FROM MIXFILE; INSERT INTO MIXFILE (NOMEMIX) VALUES ('PONTE'), ('VIADOTTO');");
        User user(GetParam(), database);
        user.act("menu Carica\npick frmElenco.List1 PONTE");
        otherProgram(c.change);
        user.act("click frmElenco.cmdConferm");
        EXPECT_EQ(user.lastMessage(), "Il mix PONTE non è più tra i mix salvati: un altro programma lo ha cancellato "
                                      "o rinominato.\rL'elenco dei mix è stato aggiornato.");
        EXPECT_EQ(user.lastIcon(), forms::MsgIcon::Exclamation);
        EXPECT_EQ(user.control("frmElenco.List1").items, c.listed);
        EXPECT_FALSE(testing_support::isShown("frmStampaVapore"));
    }
}

}  // namespace
