#include "sheets/report_windows.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "grading/aggregate_slots.h"
#include "platform/db/db_error.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "platform/reports/batch_sheet.h"
#include "platform/reports/summary_sheet.h"
#include "session/aggregate_slots.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "session/session.h"
#include "sheets/batch_figures.h"
#include "sheets/chart_figures.h"
#include "sheets/chart_storing.h"
#include "sheets/mix_figures.h"
#include "sheets/summary_figures.h"
#include "storage/aggregate_archive.h"
#include "storage/batch_table.h"
#include "storage/chart_table.h"
#include "storage/print_table.h"
#include "storage/saved_designs.h"

namespace sheets {

namespace {

const char* const kViewer = "CRViewer1";
const char* const kCaptionGrafico = "Stampa Provvigione";

// The step after each kind of viewer, for the session.
struct Seguiti {
    std::array<std::function<void()>, 4> passi;
};
std::function<void()>& passoDopo(Foglio foglio) {
    return session::Session::current().parte<Seguiti>().passi.at(static_cast<std::size_t>(foglio));
}

void prosegui(Foglio foglio) {
    // A copy: the step may set the steps anew.
    if (const std::function<void()> passo = passoDopo(foglio)) passo();
}

void mostraFinestra(const char* name) {
    if (forms::Window* open = forms::app().loaded(name))
        if (auto* report = dynamic_cast<ReportWindow*>(open)) report->aggiorna();
    forms::form(name).show();
}

// The one series of an edition that has no other, kept for the session.
struct SerieUnica {
    std::optional<reports::SieveSeries> serie;
};
SerieUnica& serieUnica() { return session::Session::current().parte<SerieUnica>(); }

// A name no open window has: the base name, then base2, base3, ...
std::string nomeLibero(const std::string& base) {
    std::string name = base;
    for (int n = 2; forms::app().loaded(name); ++n) name = base + std::to_string(n);
    return name;
}

// A store refused for a while (another program holds the database, a
// folder on the way cannot be entered): the same close goes through later.
bool passeggera(const std::exception& error) {
    const auto* refusal = dynamic_cast<const db::DbError*>(&error);
    return refusal && refusal->causa().passeggera;
}

// A chart's store refused for a cause that closing again does not get
// past by itself (a full disk, a file that may only be read, a table
// missing): told as the refusal it is while the chart stays open; a chart
// closed all the same tells it in words of its own.
class CurvaRifiutata : public db::DbError {
public:
    explicit CurvaRifiutata(const db::DbError& rifiuto) : db::DbError(rifiuto) {}
};

// What the user is told of a viewer closed with the design although its
// closing step failed: a chart's curve left unstored, or the step after
// the closing not done.
forms::AvvisoErrore chiusoComunque(const std::exception& error, const std::string& sheet, FineDesign fine) {
    const std::string chiuso =
        fine == FineDesign::NuovoMix ? " è stato chiuso con il nuovo mix" : " è stato chiuso con il programma";
    if (const auto* curva = dynamic_cast<const CurvaRifiutata*>(&error))
        // No repeat stores the curve of a closed chart.
        return forms::avvisoErrore(curva->conNonFatto(
            "La curva del foglio \"" + sheet + "\" non è stata salvata e il foglio" + chiuso, db::Ripetibile::No));
    forms::AvvisoErrore avviso = forms::avvisoErrore(error);
    avviso.testo += "\rIl foglio \"" + sheet + (fine == FineDesign::NuovoMix ? "\" del mix precedente" : "\"") +
                    chiuso + ", ma il passo che segue la sua chiusura non è stato eseguito.";
    return avviso;
}

template <class W>
std::string apri(const std::string& base, db::Recordset rows, reports::SieveSeries series, NomiAggregati nomi) {
    std::string name = nomeLibero(base);
    forms::app().registerForm(name, [name, rows = std::move(rows), series, nomi = std::move(nomi)] {
        return std::make_unique<W>(name, rows, series, nomi);
    });
    forms::form(name).show();
    return name;
}

}  // namespace

ReportWindow::ReportWindow(const std::string& name, const std::string& caption, std::string helpKey, int zoom)
    : forms::Window(name), helpKey_(std::move(helpKey)) {
    this->caption = caption;
    // Opened maximised; the placement of colloca is where it goes restored.
    maximized = true;
    forms::Control& viewer = add(forms::ControlKind::Report, kViewer);
    viewer.zoom = zoom;
}

void ReportWindow::onLoad() {
    session::designState().TabForm = helpKey_;
    aggiorna();
}

void ReportWindow::aggiorna() {
    forms::Control& viewer = control(kViewer);
    viewer.report = std::make_shared<const reports::Document>(prepara());
}

std::shared_ptr<const reports::Document> ReportWindow::documento() const { return control(kViewer).report; }

std::string ReportWindow::nomeFoglio() const {
    const auto shown = documento();
    return shown && !shown->title.empty() ? shown->title : caption;
}

void ReportWindow::colloca(int topTwips, int leftTwips, int lessWidth, int lessHeight) {
    top = topTwips;
    left = leftTwips;
    if (const forms::Window* main = forms::app().loaded("frmMDI")) {
        width = main->width - lessWidth;
        height = main->height - lessHeight;
    }
    forms::Control& viewer = control(kViewer);
    viewer.left = 0, viewer.top = 0, viewer.width = width, viewer.height = height;
}

frmStampaVapore::frmStampaVapore() : ReportWindow("frmStampaVapore", "Informazioni Riepilogative", "STV", 75) {
    colloca(100, 100, 500, 900);
}

reports::Document frmStampaVapore::prepara() {
    const std::vector<reports::RigaRiepilogo> righe = storage::TabellaStampa(session::cnn1()).righe();
    return reports::summarySheet(righe, datiFogli(), cifreRiepilogo(righe));
}

void frmStampaVapore::onUnload() { prosegui(Foglio::Riepilogo); }

frmStampaUmidita::frmStampaUmidita() : ReportWindow("frmStampaUmidita", "Composizione del Mix", "STU", 80) {
    colloca(0, 0, 300, 800);
}

reports::Document frmStampaUmidita::prepara() {
    const session::DesignState& s = session::designState();
    const std::optional<reports::FoglioDosaggi> foglio = storage::TabellaDosaggi(session::cnn1()).foglio();
    // The rows were written just now from the masses of the same slots.
    const reports::ProgettoImpasto progetto = progettoImpasto(
        foglio, s, grading::masseSSAInOrdine(session::slotAggregati(), s.numeroDiAggregati, s.qtAggregato));
    return reports::batchSheet(foglio, datiFogli(), progetto);
}

void frmStampaUmidita::onUnload() { prosegui(Foglio::Dosaggi); }

ChartWindow::ChartWindow(const std::string& name, std::string helpKey, db::Recordset rows, reports::SieveSeries series,
                         NomiAggregati nomi)
    : ReportWindow(name, kCaptionGrafico, std::move(helpKey), 0), rows_(std::move(rows)), series_(series),
      nomi_(std::move(nomi)) {
    colloca(0, 0, 300, 800);
}

void ChartWindow::onLoad() {
    // The window stays open, empty, when its chart cannot be built; closing
    // it goes on as usual.
    try {
        ReportWindow::onLoad();
    } catch (const std::exception& error) {
        forms::msgBox(error.what(), forms::MsgButtons::OK, forms::MsgIcon::Critical);
    }
}

reports::Document ChartWindow::prepara() {
    return reports::gradingChart(rows_, series_,
                                 datiGrafico(rows_, series_, session::designState().CenereOFumo, nomi_));
}

frmStampaGrafico::frmStampaGrafico(const std::string& name, db::Recordset rows, reports::SieveSeries series,
                                   NomiAggregati nomi)
    : ChartWindow(name, "PRTG3", std::move(rows), series, std::move(nomi)) {}

void frmStampaGrafico::onUnload() {
    try {
        // The chart rows are this program's, on the design connection.
        SalvaCurve(session::cnn1(), session::designState().nomeFile);
    } catch (const db::DbError& refusal) {
        if (refusal.code() == 0) throw;  // the program's own fault, told as such
        if (!refusal.causa().passeggera) throw CurvaRifiutata(refusal);
        // The window stays open with its chart, to be stored once the file
        // is free or its folder open again.
        throw refusal.conNonFatto("La curva del foglio \"" + nomeFoglio() +
                                  "\" non è ancora salvata e il foglio resta aperto");
    }
    prosegui(Foglio::Grafico);
}

frmStampaFat::frmStampaFat(const std::string& name, db::Recordset rows, reports::SieveSeries series, NomiAggregati nomi)
    : ChartWindow(name, "PRTG1", std::move(rows), series, std::move(nomi)) {}

void frmStampaFat::onUnload() { prosegui(Foglio::GraficoSalvato); }

void chiudiStampe(FineDesign fine) {
    // Closing one viewer may open another (the summary sheet shows the
    // stored chart): until none is left.
    for (;;) {
        const auto windows = forms::app().loadedWindows();
        const auto open = std::find_if(windows.begin(), windows.end(),
                                       [](forms::Window* w) { return dynamic_cast<ReportWindow*>(w) != nullptr; });
        if (open == windows.end()) return;
        auto& viewer = dynamic_cast<ReportWindow&>(**open);
        const std::string sheet = viewer.nomeFoglio();
        try {
            forms::app().unloadRegardless(viewer, passeggera);
        } catch (const forms::UnansweredQuestion&) {
            throw;  // no failure of the closing step: a run without a display had no answer to give
        } catch (const std::exception& error) {
            if (passeggera(error)) throw;  // the viewer stays open, and so does the design
            const forms::AvvisoErrore avviso = chiusoComunque(error, sheet, fine);
            forms::msgBox(avviso.testo, forms::MsgButtons::OK, avviso.icona);
        }
    }
}

void registerReportWindows() {
    forms::app().registerForm("frmStampaVapore", [] { return std::make_unique<frmStampaVapore>(); });
    forms::app().registerForm("frmStampaUmidita", [] { return std::make_unique<frmStampaUmidita>(); });
}

void dopoChiusura(Foglio foglio, std::function<void()> passo) { passoDopo(foglio) = std::move(passo); }

void mostraRiepilogo() { mostraFinestra("frmStampaVapore"); }

void mostraDosaggi() { mostraFinestra("frmStampaUmidita"); }

std::string apriGrafico(db::Recordset rows, reports::SieveSeries series, NomiAggregati nomi) {
    return apri<frmStampaGrafico>("frmStampaGrafico", std::move(rows), series, std::move(nomi));
}

std::string apriGraficoSalvato(db::Recordset rows, reports::SieveSeries series, NomiAggregati nomi) {
    return apri<frmStampaFat>("frmStampaFat", std::move(rows), series, std::move(nomi));
}

reports::SieveSeries serieVagli(int tipoVagli) {
    if (const auto unica = serieUnica().serie) return *unica;
    return tipoVagli == 1 ? reports::SieveSeries::Astm : reports::SieveSeries::UniEn;
}

void usaSerieUnica(reports::SieveSeries serie) { serieUnica().serie = serie; }

void stampaRiepilogo(const storage::RigaMix& riga) {
    storage::TabellaStampa(session::cnn1()).scrivi(session::designState(), riga);
    // The sheet reads the row on the design connection, which holds it.
    mostraRiepilogo();
    session::apriConnessioneDesign();
}

void richiamaGrafico() {
    const session::DesignState& state = session::designState();
    db::Recordset rows = storage::TabellaGrafico(session::cnn1()).righe(state.nomeFile);
    if (rows.empty()) return;
    // The rows were written from the slots: the names the combination read
    // with the figures it combined, never the archive read again.
    const session::SlotAggregati& slot = session::slotAggregati();
    NomiAggregati nomi;
    for (int s = 0; s < std::min<int>(state.numeroDiAggregati, 6); ++s)
        nomi.emplace(slot.codiciAggregati.at(static_cast<std::size_t>(s)),
                     slot.nomiAggregati.at(static_cast<std::size_t>(s)));
    apriGrafico(std::move(rows), serieVagli(state.TipoVagli), std::move(nomi));
}

bool mostraMiscelaSalvata() {
    const session::DesignState& state = session::designState();
    const reports::SieveSeries serie = serieVagli(state.TipoVagli);
    db::Recordset rows;
    NomiAggregati nomi;
    {
        const session::ConnessioneOperazione connection;
        rows = storage::MixSalvati(*connection).grafico(state.nomeFile);
        const std::vector<std::string> codici = reports::codiciAggregati(rows);
        nomi = storage::ArchivioAggregati(*connection).nomi(codici, tipoVagliDelGrafico(serie));
    }
    if (rows.empty()) return false;
    apriGraficoSalvato(std::move(rows), serie, std::move(nomi));
    return true;
}

}  // namespace sheets
