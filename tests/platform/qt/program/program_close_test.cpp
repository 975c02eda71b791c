// Closing the program ends the design in progress as Nuovo does: a chart
// left open stores its curve (asking first when one is stored), and a
// closing step that fails is told, stores nothing and the program ends all
// the same. What was stored is read from the database once the program has
// ended.

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "platform/db/connection.h"
#include "platform/forms/application.h"
#include "program_fixture.h"
#include "support/chart_rows.h"
#include "support/scratch_database.h"
#include "support/scratch_folder.h"

namespace qttest {
namespace {

class ProgramClose : public ProgramOnScreen {
protected:
    // From Nuovo to the chart of a design with two aggregates.
    void roadToChart() {
        storeAggregates();
        roadToSummarySheet();
        act({"close frmStampaVapore", "answer 1", "answer 2", "answer S4", "answer G20"});
        ASSERT_TRUE(isOpen("frmStampaGrafico"));
    }
};

enum class Closing { WindowButton, MenuEsciByKeys };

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
               "Errore: ", "Il foglio \"Curva granulometrica - PONTE SUD\" è stato chiuso con il programma", false}}) {
        SCOPED_TRACE(std::string(c.edition == session::Edition::Current ? "corrente" : "precedente") + " " + c.before);
        const testing_support::ScratchFolder folder;
        const std::string database = (folder.path() / "bralo.sqlite").string();
        std::filesystem::copy_file(testing_support::templateDatabaseFile(), database);
        start(c.edition, database);
        roadToChart();
        if (*c.before) act({std::string("sql ") + c.before});
        const std::vector<std::string> chart =
            testing_support::chartRows(program->connessioneScript(), "Grafico", "PONTE SUD");
        ASSERT_GT(chart.size(), 20u);
        showRealBoxes();

        QString shown;
        QTimer::singleShot(0, frame.get(), [this, &c] {
            if (c.closing == Closing::WindowButton) {
                frame->close();
                return;
            }
            QTest::keyClick(frame.get(), Qt::Key_F, Qt::AltModifier);
            QWidget* menu = QApplication::activePopupWidget();
            ASSERT_NE(menu, nullptr) << "il menu File non si apre";
            QTest::keyClick(menu, Qt::Key_E);
        });
        if (*c.box) enterOnNextBox(shown);
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        timeout.start(10000);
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

}  // namespace
}  // namespace qttest
