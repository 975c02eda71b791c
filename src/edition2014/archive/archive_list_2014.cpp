/*
 * The earlier edition's archive list. The constructor lays out the frame and buttons; onLoad and
 * onUnload keep the question code; riempi fills the list with UNI EN codes. Inserisci opens the
 * one sheet empty, Modifica Consulta loads the selected code through consultaAggregato, and
 * Cancella deletes through cancellaSelezionato and refills. mnuAggregati opens a design
 * connection, empties the question stack, then shows and fills the list.
 */
#include "edition2014/archive/archive_list_2014.h"

#include "aggregates/list/archive_list.h"
#include "aggregates/list/list_controls.h"
#include "aggregates/list/record_loading.h"
#include "grading/sieve_series.h"
#include "platform/forms/application.h"
#include "platform/forms/list_filling.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "storage/aggregate_archive.h"
#include "wizard/form_stack.h"

namespace edition2014 {

using forms::Control;
using forms::ControlKind;

namespace {

// This edition's one sheet, under the name registraArchivio2014 registers it with.
constexpr const char* nomeScheda = "frmInserAggregati";

// Every control of the list stands on its blue ground.
Control& aggiungi(forms::Window& w, ControlKind tipo, const char* nome, const char* testo, int left, int top, int width,
                  int height, double punti, bool grassetto) {
    // Only the background is set here; callers set the text colour, and the list box turns white.
    Control& c = aggregates::aggiungiControllo(w, tipo, nome, testo, left, top, width, height, punti, grassetto);
    c.backColor = forms::blu;
    return c;
}

}  // namespace

// Built under the current list's name, so any lookup of that name reaches this window once
// registered.
frmElencoAggregati2014::frmElencoAggregati2014() : forms::Window(aggregates::nomeElencoArchivio) {
    aggregates::impostaElenco(*this);
    aggiungi(*this, ControlKind::Label, "lblTesto1", "Selezionare l'aggregato che si vuole vedere o modificare", 480,
             1080, 10692, 372, 13.5, false)
        .foreColor = forms::celeste;
    aggiungi(*this, ControlKind::ListBox, "lstAggregati", "", 960, 2040, 9495, 3660, 13.5, true).backColor =
        forms::bianco;
    aggiungi(*this, ControlKind::CommandButton, "cmdInsert", "Inserisci", 960, 6120, 2175, 732, 13.5, true).onClick =
        [this] { inserisci(); };
    aggiungi(*this, ControlKind::CommandButton, "cmdConferm", "Modifica Consulta", 3600, 6120, 2175, 732, 13.5, true)
        .onClick = [this] { modificaConsulta(); };
    aggiungi(*this, ControlKind::CommandButton, "cdmCanc", "Cancella", 6240, 6120, 1935, 732, 13.5, true).onClick =
        [this] { cancella(); };
    Control& esci = aggiungi(*this, ControlKind::CommandButton, "cdmEsc", "Esci", 8520, 6120, 2175, 732, 13.5, true);
    esci.onClick = [this] { unload(); };
    esci.cancel = true;
}

void frmElencoAggregati2014::onLoad() {
    // Placed at 1000, 1000 each time it opens.
    top = 1000;
    left = 1000;
    aggregates::codiceAllApertura();
}

void frmElencoAggregati2014::onUnload() { aggregates::codiceAllaChiusura(*this); }

void frmElencoAggregati2014::riempi(db::Connection& cnn) {
    // Only the UNI EN series is asked for; riempiLista fills the list from the "Codice" column.
    db::Recordset righe = storage::ArchivioAggregati(cnn).elenco(grading::serieUNIEN);
    forms::riempiLista(control("lstAggregati"), righe, "Codice");
}

// The series argument is unused: the whole list is refilled and `codice` selected if it is there.
void frmElencoAggregati2014::mostraSalvato(basic::Integer /*tipoVaglio*/, const std::string& codice) {
    riempi(session::cnn1());
    aggregates::selezionaCodice(control("lstAggregati"), codice);
}

std::string frmElencoAggregati2014::selezionato() const {
    const Control& lista = control("lstAggregati");
    // A negative index means no line is selected, giving "".
    return lista.listIndex() >= 0 ? lista.text() : "";
}

void frmElencoAggregati2014::inserisci() {
    // The sheet enables the list again when it closes.
    enabled = false;
    forms::form(nomeScheda).show();
}

void frmElencoAggregati2014::modificaConsulta() {
    // Always the UNI EN series, as this list shows no other.
    aggregates::consultaAggregato(*this, nomeScheda, grading::serieUNIEN, selezionato());
}

void frmElencoAggregati2014::cancella() {
    aggregates::cancellaSelezionato(session::cnn1(), grading::serieUNIEN, selezionato());
    // Refilled even when nothing was deleted, so the list matches the archive as it now stands.
    riempi(session::cnn1());
}

void mnuAggregati() {
    session::apriConnessioneDesign();
    wizard::rilasciaForm();
    auto& lista = forms::form<frmElencoAggregati2014>(aggregates::nomeElencoArchivio);
    // Shown first, then filled from the design connection opened above.
    lista.show();
    lista.riempi(session::cnn1());
    // The keyboard on the list, wherever it was in the window before.
    lista.control("lstAggregati").setFocus();
}

}  // namespace edition2014
