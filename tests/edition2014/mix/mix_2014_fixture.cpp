#include "mix_2014_fixture.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "edition2014/mix/main_window_2014.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "rules/summary_panel.h"
#include "rules/wizard_windows.h"
#include "shell/config.h"
#include "shell/connection.h"
#include "shell/design_list.h"
#include "shell/report_windows.h"

namespace {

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

void writeCurves() {
    struct Curve {
        const char* cls;
        int days;
        double offset;
        double slope;
    };
    // "32.5 R" is a weak cement whose curve never reaches 30 N/mm².
    const Curve curves[] = {{"42.5 R", 28, kOffset425R, 100}, {"42.5 N", 28, kOffset425N, 100},
                            {"32.5 N", 28, 90, 100},          {"52.5 R", 28, 110, 100},
                            {"32.5 R", 28, 30, 20},           {"42.5 R", 1, 50, 50},
                            {"42.5 R", 3, 58, 60},            {"42.5 R", 7, 80, 80}};
    db::Connection& conn = shell::cnn1();
    conn.begin();
    for (const Curve& c : curves)
        for (int k = 20; k <= 80; ++k)
            conn.execute("INSERT INTO tpCemento VALUES ('GEN', ?, ?, ?, ?)",
                         {c.cls, c.days, k / 100.0, std::round((c.offset - c.slope * k / 100.0) * 1000) / 1000});
    conn.commit();
}

} // namespace

void Mix2014Test::SetUp() {
    separator_ = basic::decimalSeparator();
    basic::setDecimalSeparator('.');
    forms::app().reset();
    port_ = std::make_shared<forms::QueueMessagePort>();
    forms::app().setMessagePort(port_);
    shell::config() = shell::Config{folder_.withSeparator(), "mix2014", false};
    testing_support::createDatabaseFile(shell::databaseFile());
    std::ifstream schema(KORVANE_SCHEMA_SQL);
    std::stringstream script;
    script << schema.rdbuf();
    shell::apriConnessioneDesign();
    shell::cnn1().executeScript(script.str());
    shell::cnn1().executeScript(kRows);
    writeCurves();

    shell::registerReportWindows();
    edition2014::registraMix2014();
    rules::registerSummaryPanel();
    forms::app().registerForm("frmElenco", [] { return std::make_unique<shell::frmElenco>(); });
    for (const char* name : {"frmQuery21", "frmQuery22", "frmQuery24", "frmQuery27", "frmElencoAggregatiSel"})
        forms::app().registerForm(name, [name] { return std::make_unique<forms::Window>(name); });
    rules::impostaRitiro([this](const std::string& window) {
        retired.push_back(window);
        if (forms::Window* open = forms::app().loaded(window)) open->unload();
    });

    shell::DesignState& s = state();
    s = shell::DesignState{};
    s.azzeraDatiMix();
    s.riordinaValoriIniziali();
    s.Cubici = "Cubici";
    s.codCemento = "42.5 R";
    s.tpoCemento = "CEM I";
}

void Mix2014Test::TearDown() {
    rules::impostaRitiro(nullptr);
    forms::app().reset();
    shell::designState() = shell::DesignState{};
    basic::setDecimalSeparator(separator_);
}

void Mix2014Test::sql(const std::string& statement) { shell::cnn1().execute(statement); }

std::string Mix2014Test::value(const std::string& query) {
    const db::Recordset rows = shell::cnn1().query(query);
    return rows.empty() ? "" : rows.rows()[0][0].toText();
}

bool Mix2014Test::shown(const std::string& window) {
    forms::Window* open = forms::app().loaded(window);
    return open && open->visible();
}

const std::string& Mix2014Test::caption(const std::string& label) { return rules::sfondo().control(label).caption; }

std::vector<std::string> Mix2014Test::messages() {
    std::vector<std::string> texts;
    for (const forms::Message& m : port_->shown()) texts.push_back(m.text);
    port_->clear();
    return texts;
}
