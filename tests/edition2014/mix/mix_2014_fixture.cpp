/*
 * Builds a headless session for the 2014 mix tests. SetUp creates the session, takes its message
 * port, and writes a scratch database from the schema plus kRows and the fixture curves. Only then
 * does it open the design connection, register the report, summary and question windows, and start
 * a new cube design. The helpers read that database and the painted panel through the shared
 * design connection. TearDown ends the session.
 */
#include "mix_2014_fixture.h"
#include "support/painted_panel.h"

#include "edition2014/mix/main_window_2014.h"
#include "edition2014/questions/completion/completion_family_2014.h"
#include "panel/summary_panel.h"
#include "platform/forms/application.h"
#include "questions/completion/sheet_steps.h"
#include "session/connection.h"
#include "sheets/report_windows.h"
#include "shell/design_list.h"
#include "support/fixture_rows.h"
#include "support/scratch_database.h"

namespace {

// The water rows cover only dMax 20 and 32, so a dMax of 25 finds no row. The half-unit cover rows
// of XS1 and XS2 exercise rounding.
const char* kRows = R"(
INSERT INTO acquaSlumpDmax VALUES (20, 190, 200, 210, 220, 230, 6, 2.5);
INSERT INTO acquaSlumpDmax VALUES (32, 170, 180, 190, 200, 210, 5, 1.5);
INSERT INTO ClasEspCopriferro VALUES ('XC4', 30, 35);
INSERT INTO ClasEspCopriferro VALUES ('XF3', 25, 40);
INSERT INTO ClasEspCopriferro VALUES ('XA2', 40, 45);
INSERT INTO ClasEspCopriferro VALUES ('X0', 50, 50);
INSERT INTO ClasEspCopriferro VALUES ('XS1', 12.5, 12.5);
INSERT INTO ClasEspCopriferro VALUES ('XS2', 13.5, 13.5);
INSERT INTO ritiroStandard VALUES (0.6, 700, 650, 600, 550, 500, 450, 400, 350);
INSERT INTO maxRiscaldamento VALUES ('CEM I', '42.5 R', 300);
INSERT INTO tempScassero VALUES ('5-9', 20, 45, 70, 95);
INSERT INTO tempScassero VALUES ('31-37', 55, 80, 90, 105);
)";

// Passed to writeDatabase as a callback, so the curves land in the same scratch database as the
// rows.
void writeCurves(db::Connection& conn) {
    // "32.5 R" is a weak cement whose curve never reaches 30 N/mm².
    const testing_support::LinearCurve own[] = {
        {"32.5 R", 28, 30, 20}, {"42.5 R", 1, 50, 50}, {"42.5 R", 3, 58, 60}, {"42.5 R", 7, 80, 80}};
    testing_support::writeStrengthCurves(conn, own);
}

}  // namespace

void Mix2014Test::SetUp() {
    // The session must exist before port_ is taken from it.
    session_.emplace();
    port_ = session_->port();
    testing_support::writeDatabase(folder_, "mix2014", testing_support::schemaScript() + kRows, writeCurves);
    testing_support::openDesignConnection();

    sheets::registerReportWindows();
    edition2014::registraMix2014();
    questions::registraSeguitoFogli();
    edition2014::registraFamigliaCompletamento2014();
    panel::registerSummaryPanel();
    forms::app().registerForm("frmElenco", [] { return std::make_unique<shell::frmElenco>(); });
    for (const char* name :
         {"frmQuery20", "frmQuery21", "frmQuery22", "frmQuery24", "frmQuery27", "frmElencoAggregatiSel"})
        forms::app().registerForm(name, [name] { return std::make_unique<forms::Window>(name); });
    testing_support::newCubesDesign();
}

void Mix2014Test::TearDown() { session_.reset(); }

void Mix2014Test::sql(const std::string& statement) { session::cnn1().execute(statement); }

std::string Mix2014Test::value(const std::string& query) {
    const db::Recordset rows = session::cnn1().query(query);
    // Returns "" when the query has no rows, rather than touching rows()[0].
    return rows.empty() ? "" : rows.rows()[0][0].toText();
}

bool Mix2014Test::shown(const std::string& window) { return testing_support::isShown(window); }

const std::string& Mix2014Test::caption(const std::string& label) {
    return testing_support::pannelloDipinto().control(label).caption;
}

std::vector<std::string> Mix2014Test::messages() {
    std::vector<std::string> texts = testing_support::messageTexts(*port_);
    // Clearing the port means each call returns only messages shown since the previous one.
    port_->clear();
    return texts;
}
