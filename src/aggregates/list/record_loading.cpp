/*
 * Copies a stored aggregate row back into its sieve-analysis sheet, and opens that sheet from an
 * archive list. consultaAggregato refuses an empty code, shows the sheet with the list disabled
 * behind it, reads the row for the code and series, and hands it to caricaScheda. caricaScheda
 * collects the sheet's row controls by name, writes the header fields, then shows, locks and
 * colours the row columns by the stored entry mode and fills them family by family from each
 * sieve's column. frmElencoAggregati::modificaConsulta is the current list's way into this path.
 */
#include "aggregates/list/record_loading.h"

#include <string>
#include <vector>

#include "aggregates/entry/sieve_sheet.h"
#include "aggregates/list/archive_list.h"
#include "grading/sieve_series.h"
#include "platform/forms/application.h"
#include "platform/forms/messages.h"
#include "session/connection.h"
#include "storage/aggregate_archive.h"

namespace aggregates {

using forms::Control;

namespace {

// The sheet's row controls, reached by name, index r-1 for row r.
struct RigheScheda {
    // Each family holds one pointer per sheet row, aimed at the sheet's own controls, so text
    // written through them lands in the sheet.
    std::vector<Control*> vetTxtGrammi, vetTxtCumulativo, vetTxtParziale, vetLblParziale;
};

// Names are built as prefix plus row number: a 20-row sheet gives "txtGrammi1" to "txtGrammi20" at
// indices 0 to 19.
RigheScheda initFormVagli(const SchedaAnalisi& frmVagli) {
    RigheScheda righe;
    auto raccogli = [&](std::vector<Control*>& famiglia, const char* nome) {
        for (int r = 1; r <= frmVagli.righe(); ++r) famiglia.push_back(&frmVagli.control(nome + std::to_string(r)));
    };
    raccogli(righe.vetTxtGrammi, "txtGrammi");
    raccogli(righe.vetTxtCumulativo, "txtCumulativo");
    raccogli(righe.vetTxtParziale, "txtParziale");
    raccogli(righe.vetLblParziale, "lblParziale");
    return righe;
}

// Shown, locked against typing, and coloured to mark the box as the typed column or a computed
// one.
void mostraBloccata(Control& casella, forms::Color colore) {
    casella.visible = true;
    casella.locked = true;
    casella.backColor = colore;
}

}  // namespace

void caricaScheda(SchedaAnalisi& scheda, const db::Recordset& record) {
    // Collected anew on each call from the sheet's row count.
    const RigheScheda righe = initFormVagli(scheda);
    auto testo = [&](const char* colonna) { return record[colonna].toText(); };
    auto mostra = [&](const char* nome) { scheda.control(nome).visible = true; };

    // Each text written fires the sheet's own reaction, which shows the
    // controls that follow it.
    Control& codice = scheda.control("txtCodice");
    codice.setText(testo("Codice"));
    codice.locked = true;
    Control& nome = scheda.control("txtAggregato");
    nome.setText(testo("NomeAggregato"));
    nome.visible = true;
    nome.locked = true;
    scheda.control("lblDmaxVal").caption = testo("dMax");
    mostra("lblDmaxVal");
    mostra("lblDmax");
    scheda.control("txtAssorbimentoVal").setText(testo("assorbimento"));
    mostra("txtAssorbimentoVal");
    mostra("lblAssorbimento");
    scheda.control("lblModuloFinezzaVal").caption = testo("ModFinezza");
    mostra("lblModuloFinezzaVal");
    mostra("lblModuloFinezza");
    scheda.control("txtMassaVolumicaVal").setText(testo("massaVolumica"));
    mostra("txtMassaVolumicaVal");
    // The stored mode is read as a number and turned into an Integer before the mode test below.
    scheda.tipoColonna = basic::toInteger(record["tipoColonna"].toDouble());

    const Integer modo = scheda.tipoColonna;
    // Another mode returns here with the header fields already written, so the rows stay as opened
    // and completaVagliVuoti is not called.
    if (modo != modoGrammi && modo != modoCumulativo && modo != modoPassante) return;
    // The sample total is stored only for aggregates entered in grams.
    if (modo == modoGrammi) scheda.control("txtTotGrammi").setText(testo("Totale"));

    const auto serie = scheda.serie();
    // Row r of the series addresses family index r, so the series must not be longer than the
    // sheet's rows.
    for (std::size_t r = 0; r < serie.size(); ++r) {
        if (modo == modoGrammi) {
            mostraBloccata(*righe.vetTxtGrammi[r], forms::coloreSfondoFinestra);
            righe.vetLblParziale[r]->visible = true;
        }
        // Example: in cumulative mode the cumulative boxes get the window background and the
        // partial ones the button face; in grams mode both get the button face, as the grams
        // column is the typed one.
        mostraBloccata(*righe.vetTxtCumulativo[r],
                       modo == modoCumulativo ? forms::coloreSfondoFinestra : forms::coloreFacciaPulsante);
        mostraBloccata(*righe.vetTxtParziale[r],
                       modo == modoPassante ? forms::coloreSfondoFinestra : forms::coloreFacciaPulsante);
    }

    // Family by family, each row from the column of its sieve.
    auto valore = [&](char famiglia, std::size_t r) { return record[grading::colonna(famiglia, serie[r])].toText(); };
    // Grams go to the grams boxes ('g') and partial percentages to the labels ('p'); other modes
    // leave both untouched.
    if (modo == modoGrammi) {
        for (std::size_t r = 0; r < serie.size(); ++r) righe.vetTxtGrammi[r]->setText(valore('g', r));
        for (std::size_t r = 0; r < serie.size(); ++r) righe.vetLblParziale[r]->caption = valore('p', r);
    }
    // Every mode fills the cumulative boxes from 'c' and the partial boxes from 'i'.
    for (std::size_t r = 0; r < serie.size(); ++r) righe.vetTxtCumulativo[r]->setText(valore('c', r));
    for (std::size_t r = 0; r < serie.size(); ++r) righe.vetTxtParziale[r]->setText(valore('i', r));
    // A row of the earlier edition has no 14, 10 and 6,3 mm sieves.
    scheda.completaVagliVuoti();
}

void consultaAggregato(forms::Window& lista, const std::string& nomeScheda, basic::Integer tipoVaglio,
                       const std::string& codice) {
    // Nothing is opened and the list stays enabled.
    if (codice.empty()) {
        forms::msgBox("Selezionare il codice dell'aggregato \r prima di premere 'Consulta Modifaca' ");
        return;
    }
    // The sheet is shown and the list disabled before the read, so every failure below must unload
    // the sheet.
    auto& scheda = forms::form<SchedaAnalisi>(nomeScheda);
    scheda.show();
    // The sheet enables the list again when it closes.
    lista.enabled = false;
    try {
        // Another program may have stored the code anew on the other series.
        const db::Recordset record = storage::ArchivioAggregati(session::cnn1()).riga(codice, tipoVaglio);
        // Unloading the sheet also enables the list again, leaving it as before the click.
        if (record.empty()) {
            scheda.unload();
            forms::msgBox("L'aggregato " + codice + " non è più in archivio");
            return;
        }
        caricaScheda(scheda, record);
    } catch (...) {
        // Neither a half-filled sheet nor a list left disabled behind it.
        scheda.unload();
        // The error goes on to the caller once the sheet is gone.
        throw;
    }
}

// The current list gives the sheet and series of whichever series button is selected.
void frmElencoAggregati::modificaConsulta() { consultaAggregato(*this, nomeScheda(), serieInVigore(), selezionato()); }

}  // namespace aggregates
