/*
 * Sets up storage tests: copies the template database into a scratch folder, opens the design
 * connection, and registers the summary panel, the report windows with their follow-on steps, and
 * plain windows for five question forms. Helpers read a query's first cell, count rows, and
 * collect a report window's document text through forms::app() and session::cnn1(), so they work
 * only after SetUp has run. The file also defines the two editions and two design states: a
 * finished design, and a marker state for comparing loads against.
 */
#include "storage_fixture.h"

#include "edition2014/mix/design_row.h"
#include "panel/summary_panel.h"
#include "platform/basic/numbers.h"
#include "questions/completion/sheet_steps.h"
#include "session/connection.h"
#include "session/design_fields.h"
#include "sheets/report_windows.h"
#include "shell/design_opening.h"
#include "support/field_values.h"
#include "support/headless_application.h"
#include "support/scratch_database.h"

namespace storagetest {

namespace {

// A question window of the wizard, as far as these flows see it.
class QuestionStandIn : public forms::Window {
public:
    explicit QuestionStandIn(const std::string& name) : forms::Window(name) {}
};

}  // namespace

void StorageTest::SetUp() {
    // SetUp switches to a comma decimal separator, and TearDown puts back '.' whatever it was
    // before.
    basic::setDecimalSeparator(',');
    testing_support::copyTemplateDatabase(folder, "prova");
    testing_support::openDesignConnection();

    forms::Application& app = forms::app();
    panel::registerSummaryPanel();
    sheets::registerReportWindows();
    questions::registraSeguitoFogli();
    // Each of these names opens a bare window with no question logic, so save and print flows that
    // open them can go on, and open() can see them.
    for (const char* name : {"frmQuery22", "frmQuery23", "frmQuery24", "frmQuery28", "frmElenco"})
        app.registerForm(name, [name] { return std::make_unique<QuestionStandIn>(name); });
}

void StorageTest::TearDown() { basic::setDecimalSeparator('.'); }

forms::QueueMessagePort& StorageTest::messages() {
    // This cast throws std::bad_cast unless the headless application's message port is a
    // QueueMessagePort.
    return dynamic_cast<forms::QueueMessagePort&>(forms::app().messages());
}

bool StorageTest::open(const std::string& window) const { return testing_support::isShown(window); }

std::string StorageTest::sql(const std::string& query, const db::Params& params) {
    db::Recordset rows = session::cnn1().query(query, params);
    // With no rows this returns "", so an empty text in the first cell looks the same as no row at
    // all.
    return rows.eof() ? "" : rows.field(rows.columns().at(0)).toText();
}

long long StorageTest::count(const std::string& query, const db::Params& params) {
    // The whole result set is read just to count it.
    return session::cnn1().query(query, params).recordCount();
}

std::string StorageTest::reportText(const std::string& window) const {
    const auto* report = dynamic_cast<const sheets::ReportWindow*>(forms::app().loaded(window));
    // This returns "" if the window isn't loaded, isn't a ReportWindow, or has no document.
    if (!report || !report->documento()) return "";
    return documentText(*report->documento());
}

std::string documentText(const reports::Document& document) {
    std::string out;
    // Every line gets a trailing newline, so the lines "a" and "b" give "a\nb\n".
    for (const std::string& line : reports::textLines(document)) out += line + "\n";
    return out;
}

void Edition::reload(const std::string& name) const { shell::caricaDati(name, record()); }

// The entries differ in the cylinder word and the air loss (20 against 15), and the earlier
// edition doesn't carry TipoVagli back.
const std::array<Edition, 2> kEditions = {{
    {"current", storage::rigaMix, "Cilindrici", 20, {}},
    // One sieve series: the row has no tipovaglio, the design keeps its own.
    {"earlier", edition2014::rigaMix2014, "Cylinder", 15, {"TipoVagli"}},
}};

session::DesignState completeDesign() {
    session::DesignState s;
    s.nomeFile = "PONTE A";
    s.rckSel = 37;
    s.tpoCemento = "CEM II/A-L";
    s.codCemento = "42.5 R";
    s.tpoControllo = "A";
    s.Cubici = "Cilindrici";
    s.kDelta = 3.5;
    s.rckFlessioneSel = 4.5;
    s.rckTrazioneSel = 0;
    s.classeEsposizione = "XC4+XF3";
    s.CodCompAgg = "1;3;";
    s.Impermeabile = true;
    s.Vapore = true;
    s.deVaporePres = "3 ore";
    s.deVaporeVelo = "20 °C/h";
    s.deVaporeTemp = "65 °C";
    // The commas here are the comma operator, one assignment per design age.
    s.rck18hSel = 15, s.rck1ggSel = 20, s.rck3ggSel = 25, s.rck7ggSel = 30, s.rck28ggSel = 38;
    s.modRck18h = 39, s.modRck1gg = 55, s.modRck3gg = 70, s.modRck7gg = 85, s.modRck28gg = 100;
    s.slumpGet = 4;
    s.timeSlump = "60 minuti";
    s.deTempSlump = "20 °C";
    s.Aggregato = "Frantumato";
    s.dMax = 31.5;
    s.mvAggregato = 2.65;
    s.qtAcqua = 185;
    s.qtCemento = 380;
    s.ACRiferimento = 0.45;
    s.qtAggregato = 1820;
    s.slumpCent = 18;
    s.rckFlessioneFinale = 5.2;
    s.rckTrazioneFinale = 0;
    s.rckFinale = 38;
    s.rck1 = 12, s.rck3 = 22, s.rck7 = 30, s.rck28 = 38;
    s.additivoAerante = true;
    s.valRiduzioneAerante = 20;
    s.tpoAdditivo = "PL 0.36";
    s.valAdditivo = 12;
    s.additivoScassero = true;
    s.ariaIntIng = 45;
    s.ritardante = "Ritardante";
    s.valRitardantePerc = 0.3;
    s.ritiroStandard = 450;
    s.maxRiscaldamento = 38;
    s.modTemp1gg5 = 4, s.modTemp3gg5 = 12, s.modTemp7gg5 = 20, s.modTemp28gg5 = 33;
    s.modTemp1gg35 = 18, s.modTemp3gg35 = 28, s.modTemp7gg35 = 34, s.modTemp28gg35 = 39;
    s.Scassero = true;
    s.ggScassero = 3;
    s.tempScassero = "11-17";
    s.rckScassero = 25;
    s.TipoNorma = 1;
    s.CenereOFumo = 2;
    s.TipoVagli = 1;
    return s;
}

session::DesignState designBefore() {
    session::DesignState s;
    for (const session::FieldRef& field : session::designFields())
        testing_support::scriviCampo(s, field.member, {.intero = -1, .reale = -0.5, .testo = "prima", .flag = false});
    return s;
}

}  // namespace storagetest
