/*
 * Runs the archive list of aggregates. Two option buttons, elements of one control array, choose
 * UNI EN or ASTM, and the list box shows that series' codes. Inserisci opens the matching sheet
 * and disables the list until the sheet hands it back. While the list is open the session's window
 * code is EAG; the previous one is kept in comStr3. On close the code becomes that of the question
 * window in front, if there is one, and otherwise the saved one. After a save, mostraSalvato
 * switches to the saved series and selects the code.
 */
#include "aggregates/list/archive_list.h"

#include <algorithm>

#include "aggregates/list/list_controls.h"
#include "grading/sieve_series.h"
#include "platform/forms/application.h"
#include "platform/forms/list_filling.h"
#include "platform/forms/messages.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "storage/aggregate_archive.h"
#include "wizard/question_window.h"

namespace aggregates {

using forms::Control;
using forms::ControlKind;

// An empty code only shows the message; cancella refills the list in either case.
void cancellaSelezionato(db::Connection& cnn, basic::Integer tipoVaglio, const std::string& codice) {
    if (codice.empty()) {
        forms::msgBox("Selezionare il codice dell'aggregato \r prima di premere ' Cancella ' ");
        return;
    }
    storage::ArchivioAggregati(cnn).cancella(codice, tipoVaglio);
}

frmElencoAggregati::frmElencoAggregati() : forms::Window(nomeElencoArchivio) {
    impostaElenco(*this);
    suSfondoBlu(aggiungiControllo(*this, ControlKind::Label, "lblTesto1",
                                  "Selezionare l'aggregato che si vuole vedere o modificare", 480, 960, 10695, 375,
                                  13.5, false));
    Control& en =
        aggiungiControllo(*this, ControlKind::OptionButton, "optTipoEn", "EN", 960, 1560, 1815, 255, 12, true, 0);
    Control& astm =
        aggiungiControllo(*this, ControlKind::OptionButton, "optTipoEn", "ASTM", 3240, 1560, 1815, 255, 12, true, 1);
    for (Control* opzione : {&en, &astm}) {
        opzione->font.name = "Arial";
        suSfondoBlu(*opzione);
    }
    // Selected from the start, before the switch is wired: opening the
    // window runs no switch.
    en.setValue(true);
    // One handler for both options: it refills the list for whichever series is now set.
    en.onClick = astm.onClick = [this] { cambioSerie(); };

    aggiungiControllo(*this, ControlKind::ListBox, "lstAggregati", "", 960, 2040, 9495, 3660, 13.5, true);
    aggiungiControllo(*this, ControlKind::CommandButton, "cmdInsert", "Inserisci", 960, 6120, 2175, 732, 13.5, true)
        .onClick = [this] { inserisci(); };
    aggiungiControllo(*this, ControlKind::CommandButton, "cmdConferm", "Modifica Consulta", 3600, 6120, 2175, 732, 13.5,
                      true)
        .onClick = [this] { modificaConsulta(); };
    aggiungiControllo(*this, ControlKind::CommandButton, "cdmCanc", "Cancella", 6240, 6120, 1935, 732, 13.5, true)
        .onClick = [this] { cancella(); };
    Control& esci =
        aggiungiControllo(*this, ControlKind::CommandButton, "cdmEsc", "Esci", 8520, 6120, 2175, 732, 13.5, true);
    esci.onClick = [this] { unload(); };
    esci.cancel = true;
}

void codiceAllApertura() {
    session::DesignState& stato = session::designState();
    // Opening from the sheet (IAG) keeps the code saved earlier in comStr3; opening from anywhere
    // else saves the current code there.
    if (stato.TabForm != "IAG") stato.comStr3 = stato.TabForm;
    stato.TabForm = "EAG";
}

void codiceAllaChiusura(const forms::Window& elenco) {
    session::DesignState& stato = session::designState();
    // If the window in front of the list is a question window its code is restored, otherwise the
    // code saved in comStr3.
    const auto* domanda = dynamic_cast<const wizard::QuestionWindow*>(forms::app().frontWindow(&elenco));
    stato.TabForm = domanda ? domanda->codice() : stato.comStr3;
}

void frmElencoAggregati::onLoad() {
    left = 1000;
    top = 1000;
    codiceAllApertura();
}

void frmElencoAggregati::onUnload() { codiceAllaChiusura(*this); }

basic::Integer frmElencoAggregati::serieInVigore() const {
    // ASTM when element 1 is set, otherwise UNI EN, including when neither is set.
    return control("optTipoEn", 1).value() ? grading::serieASTM : grading::serieUNIEN;
}

void frmElencoAggregati::selezionaEN() {
    Control& en = control("optTipoEn", 0);
    // Sets EN only when it is not already set, so no needless switch runs.
    if (!en.value()) en.setValue(true);
}

void frmElencoAggregati::riempi(db::Connection& cnn) {
    db::Recordset righe = storage::ArchivioAggregati(cnn).elenco(serieInVigore());
    forms::riempiLista(control("lstAggregati"), righe, "Codice");
}

void selezionaCodice(Control& lista, const std::string& codice) {
    // The match is exact; a code not in the list leaves the selection unchanged.
    const auto riga = std::find(lista.items.begin(), lista.items.end(), codice);
    if (riga != lista.items.end()) lista.setListIndex(static_cast<int>(riga - lista.items.begin()));
}

void frmElencoAggregati::mostraSalvato(basic::Integer tipoVaglio, const std::string& codice) {
    Control& serie = control("optTipoEn", tipoVaglio == grading::serieASTM ? 1 : 0);
    // When the saved series is already shown the list is refilled directly; otherwise setting the
    // option runs its click, which refills it, before the code is selected.
    if (serie.value()) riempi(session::cnn1());
    else serie.setValue(true);  // its click lists the series
    selezionaCodice(control("lstAggregati"), codice);
}

std::string frmElencoAggregati::selezionato() const {
    const Control& lista = control("lstAggregati");
    // Empty when no item is selected.
    return lista.listIndex() >= 0 ? lista.text() : "";
}

std::string frmElencoAggregati::nomeScheda() const {
    return serieInVigore() == grading::serieASTM ? "frmInserAggregati2" : "frmInserAggregati";
}

// A series switch reads through the operation connection, while Cancella and mostraSalvato use
// cnn1.
void frmElencoAggregati::cambioSerie() { riempi(*session::ConnessioneOperazione()); }

void frmElencoAggregati::inserisci() {
    // nomeScheda picks the sheet by series: ASTM opens frmInserAggregati2, UNI EN
    // frmInserAggregati.
    forms::form(nomeScheda()).show();
    // The sheet enables the list again when it closes.
    enabled = false;
}

void frmElencoAggregati::cancella() {
    // The list is refilled after the delete, and also after the message for an empty code.
    cancellaSelezionato(session::cnn1(), serieInVigore(), selezionato());
    riempi(session::cnn1());
}

// Returns the window registered under nomeElencoArchivio, typed as frmElencoAggregati.
frmElencoAggregati& elencoAggregati() { return forms::form<frmElencoAggregati>(nomeElencoArchivio); }

}  // namespace aggregates
