#include "questions/strength/strength_fixture.h"

#include <cmath>

#include "platform/db/connection.h"
#include "questions/setup/strength_windows.h"
#include "shell/config.h"
#include "shell/connection.h"
#include "wizard/question_window.h"

namespace {

const char* kSchema = R"(
CREATE TABLE tpCemento (deCemento TEXT, ccCemento TEXT, ggStagionatura INTEGER, coAcquaCemento REAL, vaRck REAL);
CREATE TABLE vapCemento (tpoCemento TEXT, tvMax INTEGER, v INTEGER, tv INTEGER,
                         v18h REAL, v1gg REAL, v3gg REAL, v7gg REAL, v28gg REAL);
CREATE TABLE tempScassero (Temp TEXT, gg1 REAL, gg3 REAL, gg7 REAL, gg28 REAL);
CREATE TABLE ClasEspCopriferro (ClassEsp TEXT, ca REAL, cap REAL);

INSERT INTO vapCemento VALUES ('425', 65, 20, 2, 50, 60, 75, 90, 100);
INSERT INTO vapCemento VALUES ('525', 65, 20, 2, 0, 60, 75, 90, 100);

INSERT INTO tempScassero VALUES ('5-9', 20, 70, 90, 95);
INSERT INTO tempScassero VALUES ('10-16', 30, 55, 80, 100);
INSERT INTO tempScassero VALUES ('17-23', 40, 65, 85, 100);

INSERT INTO ClasEspCopriferro VALUES ('XC4', 30, 35);
)";

void writeCurves(db::Connection& conn) {
    struct Curve {
        const char* cls;
        int days;
        double offset;
        double slope;
    };
    const Curve curves[] = {
        {"42.5 R", 28, kOffset425R, 100}, {"42.5 N", 28, kOffset425N, 100}, {"32.5 N", 28, kOffset325N, 100},
        {"52.5 R", 28, kOffset525R, 100}, {"42.5 R", 3, 58, 60},           {"42.5 R", 7, 80, 80},
    };
    conn.begin();
    for (const Curve& c : curves) {
        for (int k = 20; k <= 80; ++k) {
            const double ratio = k / 100.0;
            conn.execute("INSERT INTO tpCemento VALUES ('GEN', ?, ?, ?, ?)",
                         {c.cls, c.days, ratio, std::round((c.offset - c.slope * ratio) * 1000) / 1000});
        }
    }
    conn.commit();
}

} // namespace

void StrengthTest::SetUp() {
    WizardTest::SetUp();
    // The wizard's fixture stands a plain window in for frmQuery5.
    wizard::registraDomande(questions::finestreResistenza());
    for (const char* name : {"frmQuery0_5", "frmQuery16"}) registerPlain(name);

    shell::config().PATH = folder_.withSeparator();
    shell::config().DB = "strength-fixture";
    testing_support::createDatabaseFile(shell::databaseFile());
    {
        db::Connection conn;
        conn.open(shell::databaseFile());
        conn.executeScript(kSchema);
        writeCurves(conn);
    }
    shell::apriConnessioneDesign();
    baseDesign();
}

void StrengthTest::TearDown() { WizardTest::TearDown(); }

void StrengthTest::baseDesign() {
    shell::DesignState& s = state();
    s = shell::DesignState{};
    s.azzeraDatiMix();
    s.riordinaValoriIniziali();
    s.Armatura = true;
    s.Cubici = "Cubici";
    s.tpoCemento = "CEM I";
    s.codCemento = "42.5 R";
    s.convCemento = 425;
    s.vaporePres = std::string{"2"};  // moved in: GCC 12 misreports a one-letter copy
    s.vaporeVelo = "20";
    s.vaporeTemp = "65";
}

forms::Window& StrengthTest::open(const std::string& window) {
    forms::Window* opened = nullptr;
    forms::app().runEvent([&] {
        opened = &forms::form(window);
        opened->show();
    });
    return *opened;
}

void StrengthTest::give(const std::string& code, const std::string& response) {
    state().FormResponse = response;
    dispatch(code);
}

std::vector<std::string> StrengthTest::messages() const {
    std::vector<std::string> texts;
    for (const forms::Message& m : port_->shown()) texts.push_back(m.text);
    return texts;
}
