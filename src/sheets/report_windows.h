#pragma once
// The report viewer windows: each holds one report viewer control
// (CRViewer1) with the document it shows; its closing hands on to the step
// that follows it, which the question families set. With the steps that
// open them on the design at work, they alone of the sheets reach the
// session: its design, its connections and its aggregate slots.
//
//   frmStampaVapore   the summary sheet, table stampa            help "STV"
//   frmStampaUmidita  the batch sheet, table dosaggi             help "STU"
//   frmStampaGrafico  the grading chart of the design at work    help "PRTG3"
//   frmStampaFat      the grading chart stored under its name    help "PRTG1"

#include <functional>
#include <memory>
#include <string>

#include "platform/db/recordset.h"
#include "platform/forms/window.h"
#include "platform/reports/grading_chart.h"
#include "sheets/chart_figures.h"
#include "storage/design_record.h"

namespace sheets {

// A window that shows one report document in its viewer control.
class ReportWindow : public forms::Window {
public:
    ReportWindow(const std::string& name, const std::string& caption, std::string helpKey, int zoom);
    void onLoad() override;

    // The document now shown, or nullptr.
    std::shared_ptr<const reports::Document> documento() const;
    // The sheet as the user names it: its document's title, else the
    // window's caption.
    std::string nomeFoglio() const;
    // Builds the document again from its data.
    void aggiorna();

protected:
    // Builds the document the window shows (run by Load).
    virtual reports::Document prepara() = 0;
    // Placement relative to the main window: its width and height less the
    // given margins.
    void colloca(int top, int left, int lessWidth, int lessHeight);

private:
    std::string helpKey_;
};

// The two sheets that read their table: this program's rows of it.
class frmStampaVapore : public ReportWindow {
public:
    frmStampaVapore();
    void onUnload() override;

protected:
    reports::Document prepara() override;
};

class frmStampaUmidita : public ReportWindow {
public:
    frmStampaUmidita();
    void onUnload() override;

protected:
    reports::Document prepara() override;
};

// The chart windows show the rows their launcher read; several may be open
// at once, each under a name of its own ("frmStampaGrafico",
// "frmStampaGrafico2", ...). A failure in building the chart is told in a
// message box and leaves the window open and empty.
class ChartWindow : public ReportWindow {
public:
    ChartWindow(const std::string& name, std::string helpKey, db::Recordset rows, reports::SieveSeries series,
                NomiAggregati nomi);
    void onLoad() override;

protected:
    reports::Document prepara() override;

private:
    db::Recordset rows_;
    reports::SieveSeries series_;
    NomiAggregati nomi_;
};

class frmStampaGrafico : public ChartWindow {
public:
    frmStampaGrafico(const std::string& name, db::Recordset rows, reports::SieveSeries series, NomiAggregati nomi);
    void onUnload() override;
};

class frmStampaFat : public ChartWindow {
public:
    frmStampaFat(const std::string& name, db::Recordset rows, reports::SieveSeries series, NomiAggregati nomi);
    void onUnload() override;
};

void registerReportWindows();

// The viewers whose closing goes on with the design.
enum class Foglio {
    Riepilogo,       // frmStampaVapore
    Dosaggi,         // frmStampaUmidita
    Grafico,         // frmStampaGrafico, once the chart is stored
    GraficoSalvato,  // frmStampaFat
};
// Sets the step that follows the closing of a viewer of that kind, in place
// of the one before; without a step the closing ends there.
void dopoChiusura(Foglio foglio, std::function<void()> passo);

// What ends the design whose viewers close.
enum class FineDesign { NuovoMix, FineProgramma };

// A new design, or the end of the program, ends the one before: each open
// viewer closes with its own closing step, done for the design it shows
// while that design is still in place (its chart stored, the next question
// opened, which goes with that design). A viewer whose closing step fails
// closes all the same, and the user is told why (a chart, that its curve
// is not stored, with the remedy and no repeat); but a chart whose store
// finds the database held by another program stays open and the failure
// stops the end of the design, which the user repeats once the file is
// free.
void chiudiStampe(FineDesign fine);

// Shows the summary sheet of the stampa row.
void mostraRiepilogo();
// Shows the batch sheet of the dosaggi rows.
void mostraDosaggi();
// Opens a new chart window on the rows, its aggregates named as `nomi`
// names their codes; returns its name.
std::string apriGrafico(db::Recordset rows, reports::SieveSeries series, NomiAggregati nomi);
std::string apriGraficoSalvato(db::Recordset rows, reports::SieveSeries series, NomiAggregati nomi);

// Writes the design at work into stampa with the edition's record, in place
// of the row there, and opens its summary sheet (question 23 and loading a
// saved design); the design connection is opened anew.
void stampaRiepilogo(const storage::RigaMix& riga);
// Shows the chart rows of the design at work (under nomeFile) in a new
// chart window, its aggregates named as the combination read them; with
// no rows nothing is shown.
void richiamaGrafico();
// Shows the chart stored under the name of the design at work (nomeFile)
// in a new chart window, its aggregates named as the archive holds them on
// the design's series; false, and nothing shown, when none is stored.
bool mostraMiscelaSalvata();

// The series of the design's sieves: 1 is ASTM, anything else UNI EN; in
// an edition that knows one series only, that one.
reports::SieveSeries serieVagli(int tipoVagli);
// Makes the series every chart of the session is drawn on.
void usaSerieUnica(reports::SieveSeries serie);

}  // namespace sheets
