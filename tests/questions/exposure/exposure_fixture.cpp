/*
 * Implements the exposure fixture: SetUp writes a small database holding the cement table and one
 * linear curve, opens the design connection and starts a new cubes design. The helpers show,
 * answer and unload windows inside forms::app().runEvent, so each runs as a UI event would. walk
 * asks for the single open question before each answer, so every answer goes where the previous
 * one led.
 */
#include "exposure_fixture.h"

#include <stdexcept>

#include "platform/db/connection.h"
#include "support/fixture_rows.h"
#include "support/scratch_database.h"

namespace {

// The 28-day curve of 42.5 R: 100 − 100 × a/c.
void writeCurve(db::Connection& conn) {
    // The limit is (100 − R) / 100, so a strength of 45 allows a/c up to 0.55.
    const testing_support::LinearCurve curve[] = {{"42.5 R", 28, 100, 100}};
    testing_support::writeLinearCurves(conn, curve);
}

}  // namespace

void ExposureTest::SetUp() {
    WizardTest::SetUp();
    // frmQuery12 and frmQuery13 are registered as plain windows in place of the real questions.
    for (const char* name : {"frmQuery12", "frmQuery13"}) registerPlain(name);

    // Written afresh when a table of cases starts over.
    testing_support::writeDatabase(folder_, "exposure-fixture", testing_support::tpCementoTable, writeCurve);
    testing_support::openDesignConnection();
    testing_support::newCubesDesign();
}

void ExposureTest::open(const std::string& window) {
    forms::app().runEvent([&] { forms::form(window).show(); });
}

std::string ExposureTest::openQuestion() {
    std::vector<std::string> open = openQuestions();
    // Throws when no question window is open, or more than one.
    if (open.size() != 1) throw std::runtime_error(std::to_string(open.size()) + " question windows open");
    return open.front();
}

void ExposureTest::walk(const std::vector<std::string>& answers) {
    for (const std::string& a : answers) answer(openQuestion(), a);
}

void ExposureTest::guided(const std::vector<std::string>& answers) {
    open("frmQuery0_5");
    answer("frmQuery0_5", "N");
    walk(answers);
}

void ExposureTest::backFromImpermeability() {
    forms::app().runEvent([] {
        // Re-runs the wizard shell with TabForm set to "IND", then unloads frmQuery13 if it is
        // still loaded.
        state().TabForm = "IND";
        wizard::formShell();
        if (forms::Window* w = loaded("frmQuery13")) w->unload();
    });
}
