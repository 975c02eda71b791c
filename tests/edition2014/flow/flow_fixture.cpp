#include "edition2014/flow/flow_fixture.h"

#include <filesystem>
#include <stdexcept>

#include "edition2014/flow/flow_2014.h"
#include "platform/db/connection.h"
#include "shell/air_entrainment.h"
#include "shell/config.h"
#include "shell/connection.h"
#include "wizard/dispatch_table.h"

namespace {

const char* kSchema = R"(
CREATE TABLE tpCemento (deCemento TEXT, ccCemento TEXT, ggStagionatura INTEGER, coAcquaCemento REAL, vaRck REAL);
CREATE TABLE ClasEspCopriferro (ClassEsp TEXT, ca REAL, cap REAL);
CREATE TABLE acquaSlumpDmax (Dmax REAL, slump1 REAL, slump2 REAL, slump3 REAL, slump4 REAL, slump5 REAL,
                             AriaIngl REAL, Ariaint REAL);
INSERT INTO ClasEspCopriferro VALUES ('XC4', 30, 35);
INSERT INTO ClasEspCopriferro VALUES ('XF4', 40, 45);
INSERT INTO acquaSlumpDmax VALUES (25, 170, 180, 190, 200, 210, 5, 1.5);
INSERT INTO acquaSlumpDmax VALUES (40, 160, 170, 180, 190, 200, 4, 1);
)";

} // namespace

void Flow2014Test::SetUp() {
    WizardTest::SetUp();
    edition2014::registraFlusso2014();
    for (const char* name : {"frmQuery17", "frmQuery20", "frmQuery21"}) registerPlain(name);

    shell::config().PATH = folder_.withSeparator();
    shell::config().DB = "flow2014-fixture";
    // Written afresh when a table of cases starts over.
    std::filesystem::remove(shell::databaseFile());
    testing_support::createDatabaseFile(shell::databaseFile());
    {
        db::Connection conn;
        conn.open(shell::databaseFile());
        conn.executeScript(kSchema);
        conn.begin();
        for (int k = 20; k <= 80; ++k)
            conn.execute("INSERT INTO tpCemento VALUES ('GEN', '42.5 R', 28, ?, ?)", {k / 100.0, 100.0 - k});
        conn.commit();
    }
    shell::apriConnessioneDesign();

    shell::DesignState& s = state();
    s.azzeraDatiMix();
    s.riordinaValoriIniziali();
    s.Armatura = true;
    s.Cubici = "Cubici";
    s.tpoCemento = "CEM I";
    s.codCemento = "42.5 R";
}

void Flow2014Test::TearDown() {
    wizard::rimuoviSovrapposizione();
    rules::impostaTestiPannello({});
    shell::riduzioneAeranteEdizione() = 20;
    WizardTest::TearDown();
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
    if (open.size() != 1) throw std::runtime_error(std::to_string(open.size()) + " question windows open");
    return open.front();
}

void Flow2014Test::walk(const std::vector<std::string>& answers) {
    for (const std::string& a : answers) answer(openQuestion(), a);
}

std::vector<std::string> Flow2014Test::messages() const {
    std::vector<std::string> texts;
    for (const forms::Message& m : port_->shown()) texts.push_back(m.text);
    return texts;
}
