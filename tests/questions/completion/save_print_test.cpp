// Questions 22 and 23: saving the design under a name and printing its
// summary sheet.

#include <gtest/gtest.h>

#include "panel/summary_panel.h"
#include "platform/db/connection.h"
#include "platform/forms/user_actions.h"
#include "questions/completion/save_answers.h"
#include "session/connection.h"
#include "storage/design_record.h"
#include "storage/storage_fixture.h"
#include "support/open_window.h"
#include "support/scratch_folder.h"

namespace storagetest {
namespace {

class SavePrint : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        session::designState() = completeDesign();
    }
    void rispondi22(const std::string& answer) {
        session::designState().FormResponse = answer;
        forms::app().runEvent([] { questions::caso_22(storage::rigaMix()); });
    }
    void rispondi23(const std::string& answer) {
        session::designState().FormResponse = answer;
        forms::app().runEvent([] { questions::caso_23(storage::rigaMix()); });
    }
};

TEST_F(SavePrint, AnswerNLeavesTheDesignUnsaved) {
    rispondi22("N");
    EXPECT_EQ(count("SELECT * FROM MIXFILE"), 0);
    EXPECT_EQ(session::designState().nomeFile, "momentaneo");
    EXPECT_TRUE(open("frmQuery23"));
    rispondi23("S");
    EXPECT_EQ(sql("SELECT NOMEMIX FROM stampa"), "momentaneo");
}

TEST_F(SavePrint, NewNameIsSavedWithoutTheBlanksAroundIt) {
    rispondi22("  L'IMPASTO  1 ");  // a quote and the blanks inside are part of the name
    EXPECT_EQ(count("SELECT * FROM MIXFILE WHERE NOMEMIX = ?", {"L'IMPASTO  1"}), 1);
    EXPECT_EQ(session::designState().nomeFile, "L'IMPASTO  1");
    EXPECT_TRUE(messages().shown().empty());
    EXPECT_TRUE(open("frmQuery23"));
}

TEST_F(SavePrint, ExistingNameIsReplacedOnlyWhenConfirmed) {
    session::DesignState saved = completeDesign();
    saved.nomeFile = "PONTE";
    storage::rigaMix().inserisci(session::cnn1(), "MIXFILE", saved, storage::Scopo::salvataggio);
    session::designState().rckSel = 45;

    messages().queue(forms::MsgResult::No);
    rispondi22("PONTE");
    ASSERT_EQ(messages().shown().size(), 1u);
    EXPECT_EQ(messages().shown()[0].text,
              "Stai per sovrascrivere o modificare un codice esistente.\rConfermi l'operazione ?");
    EXPECT_EQ(messages().shown()[0].buttons, forms::MsgButtons::YesNo);
    EXPECT_EQ(sql("SELECT rckRichiesta FROM MIXFILE"), "37");
    EXPECT_TRUE(open("frmQuery22"));
    EXPECT_FALSE(open("frmQuery23"));
    forms::form("frmQuery22").unload();

    messages().queue(forms::MsgResult::Yes);
    rispondi22("ponte ");  // the same design
    EXPECT_EQ(count("SELECT * FROM MIXFILE"), 1);
    EXPECT_EQ(sql("SELECT rckRichiesta FROM MIXFILE"), "45");
    EXPECT_TRUE(open("frmQuery23"));
}

// A save refused by a database that was read-only when the design
// connection opened says why and keeps nothing; the same step, repeated
// once the file may be written again, saves the design without a restart.
TEST_F(SavePrint, ARefusedSaveSaysWhyAndGoesThroughWhenRepeatedAfterTheCauseIsGone) {
    const std::string file = session::cnn1().path();
    testing_support::makeReadOnlyForTheEngine(file);
    session::apriConnessioneDesign();
    rispondi22("PONTE");
    ASSERT_EQ(messages().shown().size(), 1u);
    EXPECT_EQ(messages().shown()[0].text,
              "Errore: Scrittura nel database non riuscita: il file o la sua cartella sono in sola lettura.\r"
              "Database: " +
                  file +
                  "\rNessun dato è stato salvato: rendere scrivibili il file e la sua cartella, poi ripetere "
                  "l'operazione.");
    EXPECT_EQ(count("SELECT * FROM MIXFILE"), 0);
    EXPECT_FALSE(open("frmQuery23"));

    testing_support::makeReadOnlyForTheEngine(file, false);
    messages().clear();
    rispondi22("PONTE");
    EXPECT_TRUE(messages().shown().empty()) << messages().shown()[0].text;
    EXPECT_EQ(count("SELECT * FROM MIXFILE WHERE NOMEMIX = 'PONTE'"), 1);
    EXPECT_TRUE(open("frmQuery23"));
}

// A database another program is writing: the save waits for it, then says
// so as a situation to wait out, not as an error, keeps nothing, and goes
// through when repeated once the other program is done.
TEST_F(SavePrint, ASaveWhileAnotherProgramWritesSaysToWaitAndGoesThroughAfter) {
    const std::string file = session::cnn1().path();
    session::cnn1().executeScript("PRAGMA busy_timeout = 50");  // the program waits 5 s
    db::Connection other;
    other.open(file);
    other.executeScript("BEGIN IMMEDIATE");
    rispondi22("PONTE");
    ASSERT_EQ(messages().shown().size(), 1u);
    EXPECT_EQ(messages().shown()[0].text, "Il database è occupato da un altro programma.\rDatabase: " + file +
                                              "\rNessun dato è stato salvato: attendere che l'altro programma "
                                              "finisca, o chiuderlo, poi ripetere l'operazione.");
    EXPECT_EQ(messages().shown()[0].icon, forms::MsgIcon::Exclamation);
    EXPECT_EQ(count("SELECT * FROM MIXFILE"), 0);
    EXPECT_FALSE(open("frmQuery23"));

    other.executeScript("ROLLBACK");
    messages().clear();
    rispondi22("PONTE");
    EXPECT_TRUE(messages().shown().empty()) << messages().shown()[0].text;
    EXPECT_EQ(count("SELECT * FROM MIXFILE WHERE NOMEMIX = 'PONTE'"), 1);
    EXPECT_TRUE(open("frmQuery23"));
}

TEST_F(SavePrint, NameLongerThanTheColumnIsRefused) {
    rispondi22(std::string(51, 'A'));
    EXPECT_EQ(count("SELECT * FROM MIXFILE"), 0);
    ASSERT_EQ(messages().shown().size(), 1u);
    EXPECT_TRUE(open("frmQuery22"));
    // The blanks around a name are no part of it.
    rispondi22(" " + std::string(50, 'A') + " ");
    EXPECT_EQ(count("SELECT * FROM MIXFILE"), 1);
}

TEST_F(SavePrint, DetailsAskedKeepThePanelAndLeadToTheCurveQuestion) {
    panel::sfondo().show();
    session::designState().nomeFile = "PONTE";
    rispondi23("s");
    EXPECT_TRUE(session::designState().dettagliAggregati);
    EXPECT_TRUE(open("frmSfondo"));
    EXPECT_EQ(count("SELECT * FROM stampa"), 1);
    EXPECT_TRUE(open("frmStampaVapore"));
    EXPECT_TRUE(testing_support::aperta("frmStampaVapore").maximized);
    EXPECT_NE(reportText("frmStampaVapore").find("Mix Design: PONTE"), std::string::npos);
    EXPECT_TRUE(session::designConnectionOpen());

    forms::userClose(testing_support::aperta("frmStampaVapore"));
    EXPECT_TRUE(open("frmQuery24"));
    EXPECT_TRUE(open("frmSfondo"));
}

TEST_F(SavePrint, NoDetailsCloseThePanelAndClosingTheSheetEndsTheDesign) {
    panel::sfondo().show();
    // Printing again replaces the one print row.
    rispondi23("S");
    rispondi23("N");
    EXPECT_FALSE(session::designState().dettagliAggregati);
    EXPECT_FALSE(open("frmSfondo"));
    EXPECT_EQ(count("SELECT * FROM stampa"), 1);
    ASSERT_TRUE(open("frmStampaVapore"));

    forms::userClose(testing_support::aperta("frmStampaVapore"));
    EXPECT_FALSE(open("frmStampaVapore"));
    EXPECT_FALSE(open("frmQuery24"));
    EXPECT_FALSE(open("frmSfondo"));
}

}  // namespace
}  // namespace storagetest
