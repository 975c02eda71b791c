/*
 * Builds the shared fixture for the workability tests. SetUp writes a small reference database
 * once into the scratch folder, then fresh() starts a new headless session on it, opens the design
 * connection, registers the summary panel and the question windows, and resets the design to
 * new-design values with fixed specimen, cement and ratio fields. The helpers act on loaded
 * windows as a user would: they type into txtResponse, press Enter or Conferma, click Back or
 * double-click an option. Other helpers read the visible question windows, the panel captions and
 * the queued messages.
 */
#include "questions/workability/workability_fixture.h"
#include "support/painted_panel.h"

#include <stdexcept>

#include "panel/summary_panel.h"
#include "platform/basic/numbers.h"
#include "platform/db/connection.h"
#include "platform/forms/user_actions.h"
#include "questions/question_families.h"
#include "support/scratch_database.h"
#include "wizard/dispatcher.h"

namespace {

// Only the rows the tests reckon with are present. A transport time or Dmax without a row is not
// covered by these tables.
const char* kSchema = R"(
CREATE TABLE perditaLavor (tempTrasporto TEXT, temp1 REAL, temp2 REAL, temp3 REAL, temp4 REAL, temp5 REAL,
                           temp6 REAL);
INSERT INTO perditaLavor VALUES ('<15', 1, 1, 1, 2, 2, 2);
INSERT INTO perditaLavor VALUES ('31-45', 2, 2, 3, 3, 4, 5);
INSERT INTO perditaLavor VALUES ('106-120', 3, 4, 5, 6, 8, 10);

CREATE TABLE acquaSlumpDmax (Dmax REAL, slump1 REAL, slump2 REAL, slump3 REAL, slump4 REAL, slump5 REAL,
                             AriaIngl REAL, Ariaint REAL);
INSERT INTO acquaSlumpDmax VALUES (8, 200, 230, 245, 257, 263, 6, 2);
INSERT INTO acquaSlumpDmax VALUES (25, 175, 190, 198, 205, 208, 4.5, 1.5);
INSERT INTO acquaSlumpDmax VALUES (32, 170, 180, 200, 210, 220, 4.5, 1.5);
INSERT INTO acquaSlumpDmax VALUES (40, 160, 170, 180, 190, 200, 4.5, 1);

CREATE TABLE tpCemento (deCemento TEXT, ccCemento TEXT, ggStagionatura INTEGER, coAcquaCemento REAL, vaRck REAL);
INSERT INTO tpCemento VALUES ('GEN', '32.5 R', 28, 0.40, 60);
INSERT INTO tpCemento VALUES ('GEN', '32.5 R', 28, 0.45, 55);
INSERT INTO tpCemento VALUES ('GEN', '32.5 R', 28, 0.50, 50);
INSERT INTO tpCemento VALUES ('GEN', '32.5 R', 28, 0.55, 45);

CREATE TABLE ritiroStandard (AC REAL, r3 REAL, r4 REAL, r5 REAL, r6 REAL, r7 REAL, r8 REAL, r9 REAL, r10 REAL);
INSERT INTO ritiroStandard VALUES (0.5, 600, 550, 500, 450, 400, 350, 300, 250);
CREATE TABLE maxRiscaldamento (tpoCemento TEXT, codCemento TEXT, Q7 REAL);
INSERT INTO maxRiscaldamento VALUES ('CEM I', '32.5 R', 250);
CREATE TABLE tempScassero (Temp TEXT, gg1 REAL, gg3 REAL, gg7 REAL, gg28 REAL);
INSERT INTO tempScassero VALUES ('5-9', 20, 45, 70, 95);
INSERT INTO tempScassero VALUES ('31-37', 55, 80, 90, 105);
)";

}  // namespace

void WorkabilityTest::SetUp() {
    // A session exists before the database is written. fresh() then replaces it with a new one.
    session_.emplace();
    testing_support::writeDatabase(folder_, "workability-fixture", kSchema);
    fresh();
}

void WorkabilityTest::fresh() {
    // Replacing the session drops the previous windows, panel and messages. port_ is taken again
    // so messages() reads the new session's queue.
    session_.emplace();
    port_ = session_->port();
    testing_support::useDatabase(folder_, "workability-fixture");
    testing_support::openDesignConnection();
    panel::registerSummaryPanel();
    questions::registraFamiglie();
    // The design-name question after the density belongs to the completion.
    forms::app().registerForm("frmQuery22", [] { return std::make_unique<forms::Window>("frmQuery22"); });

    session::DesignState& s = state();
    // The reset is built from the current state, and the fields below then override what the
    // workability questions depend on.
    s = session::nuovoProgetto(s);
    s.Cubici = "Cubici";
    s.tpoCemento = "CEM I";
    // The cement type and code match the maxRiscaldamento row of kSchema.
    s.codCemento = "32.5 R";  // no extra slump loss
    s.valClasseEsposizione = 0.5;
    s.ACRiferimento = 0.5;
    s.rckFinale = 55;
}

void WorkabilityTest::TearDown() { session_.reset(); }

void WorkabilityTest::open(const std::string& form) {
    // show() runs inside an application event, so whatever the window does while loading runs as
    // it would after a user action.
    forms::app().runEvent([&] { forms::form(form).show(); });
}

bool WorkabilityTest::shown(const std::string& form) { return testing_support::isShown(form); }

forms::Control& WorkabilityTest::control(const std::string& form, const std::string& name) {
    forms::Window* w = forms::app().loaded(form);
    // Acting on a window that is not loaded throws, instead of creating it, so a test that expects
    // a window to be open fails loudly.
    if (!w) throw std::runtime_error(form + " is not open");
    return w->control(name);
}

void WorkabilityTest::answer(const std::string& form, const std::string& text) {
    // Typing and the key go to the same txtResponse control. A refused answer is seen afterwards
    // as the window still open with an empty box.
    forms::userType(control(form, "txtResponse"), text);
    forms::userKey(control(form, "txtResponse"), forms::keyEnter);
}

void WorkabilityTest::confirm(const std::string& form, const std::string& text) {
    forms::userType(control(form, "txtResponse"), text);
    forms::userClick(control(form, "cmdConferm"));
}

void WorkabilityTest::dblClick(const std::string& form, const std::string& option) {
    forms::userDblClick(control(form, option));
}

void WorkabilityTest::back(const std::string& form) { forms::userClick(control(form, "cmdBack")); }

const std::string& WorkabilityTest::boxText(const std::string& form) { return control(form, "txtResponse").text(); }

std::vector<std::string> WorkabilityTest::openQuestions() {
    std::vector<std::string> names;
    // Only visible windows whose names start with "frmQuery" count, in the order loadedWindows
    // gives. Loaded but hidden question windows are left out.
    for (forms::Window* w : forms::app().loadedWindows())
        if (w->name().starts_with("frmQuery") && w->visible()) names.push_back(w->name());
    return names;
}

std::string WorkabilityTest::panel(const std::string& label) {
    const forms::Control& c = testing_support::pannelloDipinto().control(label);
    // A hidden line reads as "", so a test cannot tell an empty caption from a hidden label.
    return c.visible ? c.caption : "";
}

std::vector<std::string> WorkabilityTest::messages() const { return testing_support::messageTexts(*port_); }

void WorkabilityTest::transport(const std::string& classe, const std::string& tempo, const std::string& temperatura) {
    // Each answer must open the next window, because control() throws if frmQuery17 or frmQuery18
    // is not loaded.
    open("frmQuery16");
    answer("frmQuery16", classe);
    answer("frmQuery17", tempo);
    answer("frmQuery18", temperatura);
}
