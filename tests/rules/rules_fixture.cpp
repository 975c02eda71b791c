/*
 * Builds the rules fixture. SetUp writes the scratch database from kSchema and the strength
 * curves. fresh then opens a new session over it, connects the design, registers the summary panel
 * and the question windows, pins the decimal point and starts a cubes design. The helpers read the
 * session's connection, the painted panel and the message port that fresh keeps.
 */
#include "rules/rules_fixture.h"
#include "support/painted_panel.h"

#include <string>

#include "panel/summary_panel.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "session/connection.h"
#include "support/fixture_rows.h"
#include "support/scratch_database.h"

namespace {

// No NOT NULL: the rules must cope with an empty field.
const std::string kSchema = std::string(testing_support::tpCementoTable) + testing_support::acquaSlumpDmaxTable +
                            testing_support::clasEspCopriferroTable + testing_support::tempScasseroTable + R"(
CREATE TABLE ritiroStandard (AC REAL, r3 REAL, r4 REAL, r5 REAL, r6 REAL, r7 REAL, r8 REAL, r9 REAL, r10 REAL);
CREATE TABLE maxRiscaldamento (tpoCemento TEXT, codCemento TEXT, Q7 REAL);

INSERT INTO acquaSlumpDmax VALUES (10, 300, 310, 320, 330, 340, 7, 3);
INSERT INTO acquaSlumpDmax VALUES (20, 190, 200, 210, 220, 230, 6, 2.5);
INSERT INTO acquaSlumpDmax VALUES (32, 170, 180, 190, 200, 210, 5, 1.5);
INSERT INTO acquaSlumpDmax VALUES (40, 160, 170, 180, 190, 200, 4.5, 2);
INSERT INTO acquaSlumpDmax VALUES (63, 150, 160, NULL, 170, 180, 4, 1);

INSERT INTO ClasEspCopriferro VALUES ('XC4', 30, 35);
INSERT INTO ClasEspCopriferro VALUES ('XF3', 25, 40);
INSERT INTO ClasEspCopriferro VALUES ('XA2', 40, 45);
INSERT INTO ClasEspCopriferro VALUES ('XA3', 45, 50);
INSERT INTO ClasEspCopriferro VALUES ('XD9', NULL, NULL);

INSERT INTO ritiroStandard VALUES (0.4, 500, 450, 400, 350, 300, 250, 200, 150);
INSERT INTO ritiroStandard VALUES (0.5, 600, 550, 500, 450, 400, 350, 300, 250);
INSERT INTO ritiroStandard VALUES (0.6, 700, 650, 600, 550, 500, 450, 400, 350);

INSERT INTO maxRiscaldamento VALUES ('CEM I', '42.5 R', 300);
INSERT INTO maxRiscaldamento VALUES ('CEM II/A', '42.5 R', 280);

INSERT INTO tempScassero VALUES ('5-9', 20, 45, 70, 95);
INSERT INTO tempScassero VALUES ('31-37', 55, 80, 90, 105);
)";

// The shared 28-day curves; the chosen cement and "52.5 R" also have their
// early ages.
void writeCurves(db::Connection& conn) {
    // Only 42.5 R and 52.5 R get points at 1, 3 and 7 days.
    const testing_support::LinearCurve earlyAges[] = {
        {"42.5 R", 1, 50, 50}, {"42.5 R", 3, 58, 60}, {"42.5 R", 7, 80, 80},
        {"52.5 R", 1, 60, 50}, {"52.5 R", 3, 70, 60}, {"52.5 R", 7, 90, 80},
    };
    testing_support::writeStrengthCurves(conn, earlyAges);
}

}  // namespace

void RulesTest::SetUp() {
    // fresh emplaces a new session at once, which destroys this one.
    session_.emplace();
    // Written once per test; each later fresh reopens the same database by name without writing
    // it.
    testing_support::writeDatabase(folder_, "rules-fixture", kSchema, writeCurves);
    fresh();
}

void RulesTest::fresh() {
    session_.emplace();
    // Taken from the new session, so messages() reads only what was raised since the latest fresh.
    port_ = session_->port();
    testing_support::useDatabase(folder_, "rules-fixture");
    testing_support::openDesignConnection();
    panel::registerSummaryPanel();
    // Plain windows registered by name so that the rules can open them; only frmQuery1B_X_F is
    // built with a control, its option button optScelta1.
    for (const char* name : {"frmQuery1", "frmQuery1B", "frmQuery1B_A", "frmQuery1B_C", "frmQuery1B_D", "frmQuery1B_S",
                             "frmQuery13", "frmQuery15", "frmQuery16", "frmQuery22"}) {
        forms::app().registerForm(name, [name] { return std::make_unique<forms::Window>(name); });
    }
    forms::app().registerForm("frmQuery1B_X_F", [] {
        auto window = std::make_unique<forms::Window>("frmQuery1B_X_F");
        window->add(forms::ControlKind::OptionButton, "optScelta1");
        return window;
    });
    // Pinned again on every fresh, so captions compare with a point as the decimal sign.
    basic::setDecimalSeparator('.');
    // Last, so the new-design values land in the state of the session just opened.
    testing_support::newCubesDesign();
}

void RulesTest::TearDown() { session_.reset(); }

void RulesTest::sql(const std::string& statement) { session::cnn1().execute(statement); }

const std::string& RulesTest::caption(const std::string& label) {
    return testing_support::pannelloDipinto().control(label).caption;
}

bool RulesTest::shown(const std::string& window) { return testing_support::isShown(window); }

// Reads the port bound by the latest fresh.
std::vector<std::string> RulesTest::messages() const { return testing_support::messageTexts(*port_); }
