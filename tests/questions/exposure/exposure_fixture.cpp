#include "exposure_fixture.h"

#include <filesystem>
#include <stdexcept>

#include "platform/db/connection.h"
#include "shell/config.h"

void ExposureTest::SetUp() {
    WizardTest::SetUp();
    for (const char* name : {"frmQuery12", "frmQuery13"}) registerPlain(name);

    shell::config().PATH = folder_.withSeparator();
    shell::config().DB = "exposure-fixture";
    // Written afresh when a table of cases starts over.
    std::filesystem::remove(shell::databaseFile());
    testing_support::createDatabaseFile(shell::databaseFile());
    db::Connection conn;
    conn.open(shell::databaseFile());
    conn.executeScript("CREATE TABLE tpCemento (deCemento TEXT, ccCemento TEXT, ggStagionatura INTEGER, "
                       "coAcquaCemento REAL, vaRck REAL);");
    conn.begin();
    for (int k = 20; k <= 80; ++k)
        conn.execute("INSERT INTO tpCemento VALUES ('GEN', '42.5 R', 28, ?, ?)", {k / 100.0, 100.0 - k});
    conn.commit();

    shell::DesignState& s = state();
    s.azzeraDatiMix();
    s.riordinaValoriIniziali();
    s.Cubici = "Cubici";
    s.tpoCemento = "CEM I";
    s.codCemento = "42.5 R";
}

void ExposureTest::open(const std::string& window) {
    forms::app().runEvent([&] { forms::form(window).show(); });
}

std::string ExposureTest::openQuestion() {
    std::vector<std::string> open = openQuestions();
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
        state().TabForm = "IND";
        wizard::formShell();
        if (forms::Window* w = loaded("frmQuery13")) w->unload();
    });
}
