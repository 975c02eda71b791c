/*
 * Builds the earlier edition's wizard for each test. SetUp registers the 2014 flow over the base
 * wizard, registers plain windows for frmQuery17, 20 and 21, writes a scratch database with
 * cement, cover and water tables plus one 28-day curve, opens the design connection and starts a
 * reinforced cube design. The helpers open a window inside an event, set an answer and dispatch a
 * code, or walk answers through the single open question window, so SetUp must run before any of
 * them.
 */
#include "edition2014/flow/flow_fixture.h"

#include <stdexcept>

#include "edition2014/flow/flow_2014.h"
#include "platform/db/connection.h"
#include "support/fixture_rows.h"
#include "support/headless_application.h"
#include "support/scratch_database.h"

namespace {

// The cover table has only XC4 and XF4, and the water table has only the 25 and 40 mm rows.
const std::string kSchema = std::string(testing_support::tpCementoTable) + testing_support::clasEspCopriferroTable +
                            testing_support::acquaSlumpDmaxTable + R"(
INSERT INTO ClasEspCopriferro VALUES ('XC4', 30, 35);
INSERT INTO ClasEspCopriferro VALUES ('XF4', 40, 45);
INSERT INTO acquaSlumpDmax VALUES (25, 170, 180, 190, 200, 210, 5, 1.5);
INSERT INTO acquaSlumpDmax VALUES (40, 160, 170, 180, 190, 200, 4, 1);
)";

// The 28-day curve of 42.5 R: 100 − 100 × a/c.
void writeCurve(db::Connection& conn) {
    const testing_support::LinearCurve curve[] = {{"42.5 R", 28, 100, 100}};
    testing_support::writeLinearCurves(conn, curve);
}

}  // namespace

void Flow2014Test::SetUp() {
    WizardTest::SetUp();
    edition2014::registraFlusso2014();
    for (const char* name : {"frmQuery17", "frmQuery20", "frmQuery21"}) registerPlain(name);

    // Written afresh when a table of cases starts over.
    testing_support::writeDatabase(folder_, "flow2014-fixture", kSchema, writeCurve);
    testing_support::openDesignConnection();

    testing_support::newCubesDesign().Armatura = true;
}

forms::Window& Flow2014Test::open(const std::string& window) {
    forms::Window* opened = nullptr;
    forms::app().runEvent([&] {
        opened = &forms::form(window);
        opened->show();
    });
    return *opened;
}

void Flow2014Test::give(const std::string& code, const std::string& response) {
    state().FormResponse = response;
    dispatch(code);
}

std::string Flow2014Test::openQuestion() {
    std::vector<std::string> open = openQuestions();
    // Zero or several open windows throw with the count, so walk never has to pick a window to
    // answer.
    if (open.size() != 1) throw std::runtime_error(std::to_string(open.size()) + " question windows open");
    return open.front();
}

void Flow2014Test::walk(const std::vector<std::string>& answers) {
    for (const std::string& a : answers) answer(openQuestion(), a);
}

std::vector<std::string> Flow2014Test::messages() const { return testing_support::messageTexts(*port_); }
