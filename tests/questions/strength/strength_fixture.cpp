/*
 * Sets up the strength tests: SetUp runs the wizard fixture's setup, registers the strength
 * windows and two plain windows, writes a scratch database built from a schema text and curve
 * rows, opens the design connection and starts a fresh base design. Tests then set state, open a
 * window with open, answer with give, and read the message port with messages.
 */
#include "questions/strength/strength_fixture.h"

#include <string>

#include "platform/db/connection.h"
#include "questions/question_names.h"
#include "questions/strength/strength_windows.h"
#include "support/fixture_rows.h"
#include "support/headless_application.h"
#include "support/scratch_database.h"
#include "wizard/question_window.h"

namespace {

// The shared table definitions come first in the concatenation, so the INSERTs below into
// tempScassero and ClasEspCopriferro find their tables already created.
const std::string kSchema = std::string(testing_support::tpCementoTable) + testing_support::tempScasseroTable +
                            testing_support::clasEspCopriferroTable + R"(
CREATE TABLE vapCemento (tpoCemento TEXT, tvMax INTEGER, v INTEGER, tv INTEGER,
                         v18h REAL, v1gg REAL, v3gg REAL, v7gg REAL, v28gg REAL);

INSERT INTO vapCemento VALUES ('425', 65, 20, 2, 50, 60, 75, 90, 100);
INSERT INTO vapCemento VALUES ('525', 65, 20, 2, 0, 60, 75, 90, 100);

INSERT INTO tempScassero VALUES ('5-9', 20, 70, 90, 95);
INSERT INTO tempScassero VALUES ('10-16', 30, 55, 80, 100);
INSERT INTO tempScassero VALUES ('17-23', 40, 65, 85, 100);

INSERT INTO ClasEspCopriferro VALUES ('XC4', 30, 35);
)";

// The shared 28-day curves and the chosen cement's early ages.
void writeCurves(db::Connection& conn) {
    const testing_support::LinearCurve earlyAges[] = {
        {"42.5 R", 1, 34, 40},
        {"42.5 R", 3, 58, 60},
        {"42.5 R", 7, 80, 80},
    };
    // The early-age rows are handed over as an array, and writeStrengthCurves writes them along
    // with the shared 28-day curves.
    testing_support::writeStrengthCurves(conn, earlyAges);
}

}  // namespace

void StrengthTest::SetUp() {
    WizardTest::SetUp();
    // The wizard's fixture stands a plain window in for frmQuery5.
    questions::registraDomande(questions::finestreResistenza());
    for (const char* name : {"frmQuery0_5", "frmQuery16"}) registerPlain(name);

    // The database file is written before the connection is opened so that the connection sees the
    // schema and rows, and the base design is built only after that.
    testing_support::writeDatabase(folder_, "strength-fixture", kSchema, writeCurves);
    testing_support::openDesignConnection();
    baseDesign();
}

void StrengthTest::TearDown() { WizardTest::TearDown(); }

void StrengthTest::baseDesign() {
    session::DesignState& s = testing_support::newCubesDesign();
    s.Armatura = true;
    s.convCemento = 425;
    s.vaporePres = std::string{"2"};  // moved in: GCC 12 misreports a one-letter copy
    s.vaporeVelo = "20";
    s.vaporeTemp = "65";
}

// The pointer is set inside the event and read after runEvent returns, so this relies on the event
// having run by then.
forms::Window& StrengthTest::open(const std::string& window) {
    forms::Window* opened = nullptr;
    forms::app().runEvent([&] {
        opened = &forms::form(window);
        opened->show();
    });
    return *opened;
}

// The response is stored before dispatch because the dispatcher reads it from state, just as a
// window's check would leave it.
void StrengthTest::give(const std::string& code, const std::string& response) {
    state().FormResponse = response;
    dispatch(code);
}

std::vector<std::string> StrengthTest::messages() const { return testing_support::messageTexts(*port_); }
