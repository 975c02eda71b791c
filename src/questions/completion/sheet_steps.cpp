/*
 * Decides which window follows the closing of each sheet. registraSeguitoFogli hands a callback
 * for each sheet to sheets::dopoChiusura. The callbacks open the after-mix menu, the stored chart
 * or the curve question, or close the summary panel when the design has no aggregate details.
 */
#include "questions/completion/sheet_steps.h"

#include "panel/summary_panel.h"
#include "platform/forms/application.h"
#include "session/design_state.h"
#include "sheets/report_windows.h"

namespace questions {

namespace {

void mostra(const char* name) { forms::form(name).show(); }

void domandaCurva() { mostra("frmQuery24"); }

void menuDopoMiscela() { mostra("frmQuery28"); }

void dopoGraficoSalvato() {
    if (session::designState().dettagliAggregati) domandaCurva();
    else panel::chiudiSfondo();
}

}  // namespace

void richiamaMiscela(bool cercaMomentaneo) {
    const bool momentaneo = session::designState().nomeFile == "momentaneo";
    // An unsaved design skips the lookup unless cercaMomentaneo is set. Otherwise
    // mostraMiscelaSalvata is tried, and a false result falls back to the curve question.
    if ((momentaneo && !cercaMomentaneo) || !sheets::mostraMiscelaSalvata()) domandaCurva();
}

void dopoRiepilogo(bool cercaMomentaneo) {
    if (session::designState().dettagliAggregati) richiamaMiscela(cercaMomentaneo);
    else panel::chiudiSfondo();
}

void registraSeguitoFogli() {
    // The summary sheet passes false here, so an unsaved design goes straight to the curve
    // question.
    sheets::dopoChiusura(sheets::Foglio::Riepilogo, [] { dopoRiepilogo(false); });
    sheets::dopoChiusura(sheets::Foglio::Dosaggi, menuDopoMiscela);
    sheets::dopoChiusura(sheets::Foglio::Grafico, menuDopoMiscela);
    sheets::dopoChiusura(sheets::Foglio::GraficoSalvato, dopoGraficoSalvato);
}

}  // namespace questions
