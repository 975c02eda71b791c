// Closing the program ends the design in progress as Nuovo does: a chart
// left open stores its curve (asking first when one is stored), and a
// closing step that fails is told, stores nothing and the program ends all
// the same; but a chart whose curve waits for a file another program holds
// keeps the program until the file is free. What was stored is read from
// the database once the program has ended.

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/forms/application.h"
#include "program_fixture.h"
#include "support/chart_rows.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace qttest {
namespace {

enum class Closing { WindowButton, MenuEsciByKeys };

class ProgramClose : public ProgramOnScreen {
protected:
    // From Nuovo to the chart of a design with two aggregates.
    void roadToChart() {
        storeAggregates();
        roadToSummarySheet();
        act({"close frmStampaVapore", "answer 1", "answer 2", "answer S4", "answer G20"});
        ASSERT_TRUE(isOpen("frmStampaGrafico"));
    }
    // The user closes the program: the main window's close button, or Esci
    // of the File menu by its keys.
    void closeProgram(Closing closing) const {
        if (closing == Closing::WindowButton) {
            frame->close();
            return;
        }
        QTest::keyClick(frame.get(), Qt::Key_F, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr) << "il menu File non si apre";
        QTest::keyClick(menu, Qt::Key_E);
    }
    // A database on its own: a copy of the supplied one.
    void startOnCopy(session::Edition edition) {
        std::filesystem::copy_file(testing_support::templateDatabaseFile(), database);
        start(edition, database);
    }
    // While the timer lives, a run the program has not ended within ten
    // seconds ends with 1.
    static std::unique_ptr<QTimer> deadline() {
        auto timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        QObject::connect(timer.get(), &QTimer::timeout, [] { QCoreApplication::exit(1); });
        timer->start(10000);
        return timer;
    }

    const testing_support::ScratchFolder folder;
    const std::string database = (folder.path() / "bralo.sqlite").string();
};

TEST_F(ProgramClose, TheOpenChartIsStoredBeforeTheProgramEnds) {
    struct Case {
        session::Edition edition;
        Closing closing;
        const char* before;  // a statement run before the program closes, "" none
        const char* box;     // the start of the box shown while closing, "" none
        const char* says;    // and what it says further on
        bool stored;         // the chart stored under the design's name
    };
    for (const Case& c :
         {Case{session::Edition::Current, Closing::WindowButton, "", "", "", true},
          Case{session::Edition::Earlier, Closing::MenuEsciByKeys,
               "INSERT INTO MisceleSalvate (Nome, Ordine) VALUES ('PONTE SUD', 1)",
               "E' già presente un mix in memoria, lo si vuole sostituire ?", "", true},
          // A write refused halfway through the curve (as by a full disk).
          Case{session::Edition::Current, Closing::WindowButton,
               "CREATE TRIGGER pieno BEFORE INSERT ON MisceleSalvate WHEN (SELECT count(*) FROM MisceleSalvate) >= 5 "
               "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END",
               "Errore: ",
               "La curva del foglio \"Curva granulometrica - PONTE SUD\" non è stata salvata e il foglio è stato "
               "chiuso con il programma.",
               false}}) {
        SCOPED_TRACE(std::string(c.edition == session::Edition::Current ? "corrente" : "precedente") + " " + c.before);
        std::filesystem::remove(database);
        startOnCopy(c.edition);
        roadToChart();
        if (*c.before) act({std::string("sql ") + c.before});
        const std::vector<std::string> chart =
            testing_support::chartRows(program->connessioneScript(), "Grafico", "PONTE SUD");
        ASSERT_GT(chart.size(), 20u);
        showRealBoxes();

        QString shown;
        QTimer::singleShot(0, frame.get(), [this, &c] { closeProgram(c.closing); });
        if (*c.box) enterOnNextBox(shown);
        const auto timeout = deadline();
        EXPECT_EQ(QApplication::exec(), 0) << "il programma non è finito";
        if (*c.box) {
            EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.box))) << shown.toStdString();
            EXPECT_TRUE(shown.contains(QString::fromUtf8(c.says))) << shown.toStdString();
        }

        TearDown();
        db::Connection afterwards;
        afterwards.open(database);
        // Exactly the rows of the chart shown (one stored before is
        // replaced), or none at all.
        EXPECT_EQ(testing_support::chartRows(afterwards, "MisceleSalvate", "PONTE SUD"),
                  c.stored ? chart : std::vector<std::string>{});
    }
}

// Another program holds the file past the wait when the program closes:
// the chart's curve cannot be stored, so the program goes on, the chart in
// front with the keyboard and the text saying that it is not stored yet.
// Closed again once the file is free, the program stores the chart (asking
// first when the other program stored one meanwhile) and ends.
TEST_F(ProgramClose, AChartNotStoredYetKeepsTheProgramUntilTheFileIsFree) {
    struct Case {
        session::Edition edition;
        Closing closing;
        bool storedMeanwhile;  // by the other program, under the design's name
    };
    for (const Case& c : {Case{session::Edition::Current, Closing::WindowButton, false},
                          Case{session::Edition::Earlier, Closing::MenuEsciByKeys, true}}) {
        SCOPED_TRACE(c.edition == session::Edition::Current ? "corrente" : "precedente");
        std::filesystem::remove(database);
        startOnCopy(c.edition);
        roadToChart();
        act({"sql PRAGMA busy_timeout = 50"});  // the program waits 5 s
        const std::vector<std::string> chart =
            testing_support::chartRows(program->connessioneScript(), "Grafico", "PONTE SUD");
        db::Connection other;
        other.open(database);
        other.executeScript("BEGIN IMMEDIATE");
        showRealBoxes();

        QString refused, asked;
        bool kept = false;
        QTimer::singleShot(0, frame.get(), [&] {
            enterOnNextBox(refused);
            closeProgram(c.closing);
            kept = frame->isVisible() && isOpen("frmStampaGrafico");
            EXPECT_EQ(activeOnScreen(), "frmStampaGrafico");
            expectKeyboardIn("frmStampaGrafico");
            if (c.storedMeanwhile) other.execute("INSERT INTO MisceleSalvate (Nome, Ordine) VALUES ('PONTE SUD', 1)");
            other.executeScript("COMMIT");
            if (c.storedMeanwhile) enterOnNextBox(asked);
            closeProgram(c.closing);
        });
        const auto timeout = deadline();
        EXPECT_EQ(QApplication::exec(), 0) << "il programma non è finito";
        EXPECT_TRUE(kept) << "il programma è finito con il grafico";
        EXPECT_EQ(refused.toStdString(), "Il database è occupato da un altro programma.\nDatabase: " + database +
                                             "\nLa curva del foglio \"Curva granulometrica - PONTE SUD\" non è "
                                             "ancora salvata e il foglio resta aperto: attendere che l'altro "
                                             "programma finisca, o chiuderlo, poi ripetere l'operazione.");
        if (c.storedMeanwhile) {
            EXPECT_EQ(asked.toStdString(), "E' già presente un mix in memoria, lo si vuole sostituire ?");
        }

        TearDown();
        other.close();
        db::Connection afterwards;
        afterwards.open(database);
        EXPECT_EQ(testing_support::chartRows(afterwards, "MisceleSalvate", "PONTE SUD"), chart);
    }
}

}  // namespace
}  // namespace qttest
