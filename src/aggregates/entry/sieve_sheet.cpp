/*
 * Builds and drives what both sieve-analysis sheets share. The constructor keeps the series, which
 * sizes every row index. creaGriglia lays out four boxes per sieve and stores pointers to them in
 * the four row vectors. collegaEventi then wires the header chain and every row's Enter key into
 * gestioneDatiV. A derived sheet must add its header controls and call creaGriglia before
 * collegaEventi, because the handlers look controls up by name, and the row accessors throw
 * out_of_range until the vectors are filled. vagliVuoti_ holds the rows a load left empty: while
 * it has rows, Enter is refused in a locked box, and a text naming a mode clears it.
 */
#include "aggregates/entry/sieve_sheet.h"

#include <stdexcept>

#include "aggregates/entry/archive_list_handback.h"
#include "platform/basic/text.h"
#include "platform/forms/application.h"
#include "session/design_state.h"

namespace aggregates {

using forms::Control;
using forms::ControlKind;

namespace {
// Box and label sizes, and the vertical step between two sieve rows, in the twips LayoutScheda
// uses.
constexpr int larghezzaCasella = 732, altezzaCasella = 372;
constexpr int larghezzaEtichetta = 735, altezzaEtichetta = 255;
constexpr int passoRiga = 360;
// The cboColonna items in mode order: modoDelTesto turns item i into mode i+1, so this order must
// stay modoGrammi, modoCumulativo, modoPassante.
const char* const modi[] = {"Trattenuto Grammi", "Trattenuto Cumulativo", "Passante Percentuale"};
}  // namespace

// serie_ is a std::span, which does not own its elements, so the series it views must outlive the
// sheet; righe() is its size.
SchedaAnalisi::SchedaAnalisi(const std::string& nome, std::span<const grading::Setaccio> serie, Integer tipoVaglio)
    : forms::Window(nome), serie_(serie), tipoVaglio_(tipoVaglio) {
    caption = "Aggregati ";
    height = 8255;
}

// Maps a 1-based sheet row to its vector element (row 1 gives 0, row righe() gives righe()-1); row
// 0 or any row past the end throws out_of_range naming the row.
std::size_t SchedaAnalisi::indice(int riga) const {
    if (riga < 1 || riga > righe()) throw std::out_of_range("riga " + std::to_string(riga));
    return static_cast<std::size_t>(riga - 1);
}

// Text boxes and combo boxes get the text through setText, every other kind as caption; elemento
// is passed on to add, as creaGriglia does with 0 and 1 so the two heading blocks share names;
// labels are made transparent.
Control& SchedaAnalisi::aggiungi(ControlKind tipo, const std::string& nome, const std::string& testo, int left, int top,
                                 int width, int height, int elemento) {
    Control& c = add(tipo, nome, elemento);
    if (tipo == ControlKind::TextBox || tipo == ControlKind::ComboBox) c.setText(testo);
    else c.caption = testo;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    if (tipo == ControlKind::Label) c.backTransparent = true;
    return c;
}

void SchedaAnalisi::aggiungiTitolo(const std::string& testo) {
    Control& titolo = aggiungi(ControlKind::Label, "Label39", testo, 360, 0, 9855, 375);
    titolo.alignment = forms::Alignment::Center;
    titolo.font.size = 12;
    titolo.font.bold = true;
}

void SchedaAnalisi::aggiungiNascosti(std::span<const Nascosto> controlli) {
    for (const Nascosto& n : controlli)
        aggiungi(n.tipo, n.nome, n.testo, n.left, n.top, n.width, n.height).visible = false;
}

void SchedaAnalisi::creaGriglia(const LayoutScheda& layout) {
    // The window is the layout's client width plus 120 twips.
    width = layout.larghezzaInterna + 120;
    // Column headings over each block.
    for (int blocco = 0; blocco < 2; ++blocco) {
        // blocco picks the column set and is also the element index, so each heading name forms a
        // two-element control array.
        const int* x = blocco == 0 ? layout.colonneSinistra : layout.colonneDestra;
        const int t1 = layout.topIntestazioni, t2 = layout.topIntestazioni + passoRiga;
        aggiungi(ControlKind::Label, "lblVagli", "vagli", x[0], t1, larghezzaEtichetta, altezzaEtichetta, blocco);
        aggiungi(ControlKind::Label, "lblMm", "mm", x[0], t2, larghezzaEtichetta, altezzaEtichetta, blocco);
        // The TRATTENUTO heading spans from the grams column to the passing column: in the UNI EN
        // left block 4440 - 1440 gives 3000 twips.
        aggiungi(ControlKind::Label, "lblTrattenuto", "- TRATTENUTO -", x[1], t1, x[4] - x[1], altezzaEtichetta, blocco)
            .foreColor = forms::blu;
        aggiungi(ControlKind::Label, "lblPassante", "PASSANTE", x[4], t1, larghezzaCasella, altezzaEtichetta, blocco)
            .foreColor = forms::rosso;
        aggiungi(ControlKind::Label, "lblGrammi", "grammi", x[1], t2, larghezzaEtichetta, altezzaEtichetta, blocco);
        aggiungi(ControlKind::Label, "lblParz", "%parz", x[2], t2, larghezzaEtichetta, altezzaEtichetta, blocco);
        aggiungi(ControlKind::Label, "lblCumul", "%cumul", x[3], t2, larghezzaEtichetta, altezzaEtichetta, blocco)
            .foreColor = forms::blu;
        aggiungi(ControlKind::Label, "lblPerc", "% ", x[4], t2, larghezzaEtichetta, altezzaEtichetta, blocco)
            .foreColor = forms::rosso;
    }
    // One line per sieve: label, grams, partial, cumulative, passing.
    for (int r = 1; r <= righe(); ++r) {
        const bool sinistra = r <= layout.righeBloccoSinistro;
        const int* x = sinistra ? layout.colonneSinistra : layout.colonneDestra;
        // Right-block rows restart at the top: with 12 left rows, row 13 gets 13-1-12 = 0 steps
        // and so sits at topPrimaRiga like row 1, and row 14 sits 360 twips lower.
        const int top = layout.topPrimaRiga + passoRiga * (sinistra ? r - 1 : r - 1 - layout.righeBloccoSinistro);
        const grading::Setaccio& s = serie_[static_cast<std::size_t>(r - 1)];
        const std::string n = std::to_string(r);
        Control& etichetta = aggiungi(ControlKind::Label, "Label" + n, std::string(s.etichetta), x[0], top,
                                      larghezzaEtichetta, altezzaEtichetta);
        // Which sieves get a red label depends on the layout: base sieves when etichettaRossaBase
        // is set, fineness-modulus sieves otherwise.
        if (layout.etichettaRossaBase ? s.base : s.moduloFinezza) etichetta.foreColor = forms::rosso;

        Control& grammi =
            aggiungi(ControlKind::TextBox, "txtGrammi" + n, "", x[1], top, larghezzaCasella, altezzaCasella);
        Control& parziale =
            aggiungi(ControlKind::Label, "lblParziale" + n, "", x[2], top, larghezzaEtichetta, altezzaEtichetta);
        Control& cumulativo =
            aggiungi(ControlKind::TextBox, "txtCumulativo" + n, "", x[3], top, larghezzaCasella, altezzaCasella);
        // The passing box is named txtParziale and kept in txtParziale_, while the partial
        // percentage is the label lblParziale; txtParziale(r) returns the passing box.
        Control& passante =
            aggiungi(ControlKind::TextBox, "txtParziale" + n, "", x[4], top, larghezzaCasella, altezzaCasella);
        cumulativo.foreColor = forms::blu;
        passante.foreColor = forms::rosso;
        // All four row controls start hidden; a mode choice shows the first typed box.
        for (Control* c : {&grammi, &parziale, &cumulativo, &passante}) c->visible = false;
        // initFormAggregati: the four row arrays, element r-1 for row r.
        txtGrammi_.push_back(&grammi);
        lblParziale_.push_back(&parziale);
        txtCumulativo_.push_back(&cumulativo);
        txtParziale_.push_back(&passante);
    }
}

void SchedaAnalisi::collegaEventi() {
    // Assigns onKeyDown outright, so a later assignment on the same control replaces this handler.
    auto suInvio = [](Control& c, std::function<void()> azione) {
        c.onKeyDown = [azione = std::move(azione)](int tasto) {
            if (tasto == forms::keyEnter) azione();
        };
    };
    // Focus moves only to a shown control, so Enter on a header field does nothing while the next
    // field is still hidden.
    auto fuocoSeVisibile = [this](const char* nome) {
        Control& c = control(nome);
        if (c.visible) c.setFocus();
    };
    // On every change of the source's text, each named control is shown while that text is
    // non-empty and hidden again when it is cleared.
    auto mostraSeTesto = [this](const char* sorgente, std::initializer_list<const char*> nomi) {
        Control& s = control(sorgente);
        s.onChange = [this, &s, nomi = std::vector<const char*>(nomi)] {
            for (const char* nome : nomi) control(nome).visible = !s.text().empty();
        };
    };

    mostraSeTesto("txtCodice", {"txtAggregato", "lblAggregato"});
    suInvio(control("txtCodice"), [fuocoSeVisibile] { fuocoSeVisibile("txtAggregato"); });
    // Goes through the virtual nomeCambiato, so each sheet decides which controls a name reveals.
    control("txtAggregato").onChange = [this] { nomeCambiato(); };
    suInvio(control("txtAggregato"), [fuocoSeVisibile] { fuocoSeVisibile("cboColonna"); });

    Control& colonna = control("cboColonna");
    // A pick and typed text both go through modoDallaScelta; the flag chooses between the derived
    // sceltaModo and modoDigitato.
    colonna.onClick = [this] { modoDallaScelta(false); };
    colonna.onChange = [this] { modoDallaScelta(true); };
    suInvio(colonna, [this, fuocoSeVisibile] {
        // Grams mode sends the keyboard to the total first; percentage modes go to the typed box
        // of primaRiga; with no mode (0) Enter does nothing.
        if (tipoColonna == modoGrammi) {
            fuocoSeVisibile("txtTotGrammi");
        } else if (tipoColonna == modoCumulativo || tipoColonna == modoPassante) {
            Control& prima = casellaDigitata(tipoColonna, primaRiga());
            if (prima.visible) prima.setFocus();
        }
    });

    // Typing a total reveals the first grams box, where the grams entry starts.
    mostraSeTesto("txtTotGrammi", {"txtGrammi1"});
    suInvio(control("txtTotGrammi"), [fuocoSeVisibile] { fuocoSeVisibile("txtGrammi1"); });
    // Absorption reveals density, and density reveals SALVA, so SALVA appears only after both are
    // typed.
    mostraSeTesto("txtAssorbimentoVal", {"txtMassaVolumica", "txtMassaVolumicaVal"});
    suInvio(control("txtAssorbimentoVal"), [fuocoSeVisibile] { fuocoSeVisibile("txtMassaVolumicaVal"); });
    mostraSeTesto("txtMassaVolumicaVal", {"cmdSalva"});
    suInvio(control("txtMassaVolumicaVal"), [fuocoSeVisibile] { fuocoSeVisibile("cmdSalva"); });
    control("cmdSalva").onClick = [this] { salva(); };

    for (int r = 1; r <= righe(); ++r) {
        Control& grammi = txtGrammi(r);
        Control& cumulativo = txtCumulativo(r);
        Control& passante = txtParziale(r);
        // An empty grams or cumulative box enters 0, an empty passing box enters 100.
        grammi.onKeyDown = [this, &grammi](int tasto) {
            if (tasto == forms::keyEnter) enterInRiga(grammi, "0");
        };
        cumulativo.onKeyDown = [this, &cumulativo](int tasto) {
            if (tasto == forms::keyEnter) enterInRiga(cumulativo, "0");
        };
        passante.onKeyDown = [this, &passante](int tasto) {
            if (tasto == forms::keyEnter) enterInRiga(passante, "100");
        };
        // Focus on a passing box makes its row current, so the engine's next value goes to that
        // row.
        passante.onGotFocus = [this, r] { rigaCorrente_ = r; };
    }
}

void SchedaAnalisi::enterInRiga(Control& casella, const char* seVuota) {
    // While a load's empty sieves are entered, only the box opened for one is.
    if (!vagliVuoti_.empty() && casella.locked) return;
    // A copy: the engine rewrites the box it came from.
    const std::string valore = casella.text().empty() ? std::string(seVuota) : casella.text();
    gestioneDatiV(valore);
}

// Only a non-empty name shows the mode choice; the UNI EN sheet overrides this to show its series
// choice too.
void SchedaAnalisi::nomeCambiato() { control("cboColonna").visible = !control("txtAggregato").text().empty(); }

void SchedaAnalisi::onLoad() {
    height = 8255;
    top = 800;
    left = 1500;
    Control& colonna = control("cboColonna");
    // The items are reassigned on every load, so they are not repeated when the sheet opens again.
    colonna.items.assign(std::begin(modi), std::end(modi));
    colonna.setListIndex(-1);
    colonna.setText("");
    // IAG marks the sheet as open; codiceAllApertura in the archive list does not save IAG as the
    // code to restore.
    session::designState().TabForm = "IAG";
    control("txtCodice").setFocus();
}

void SchedaAnalisi::onUnload() {
    // The archive list stays open behind the sheet, disabled; it takes over
    // again, with the keyboard on its rows.
    if (forms::app().isRegistered(nomeElencoArchivio)) {
        forms::Window& lista = forms::form(nomeElencoArchivio);
        lista.enabled = true;
        lista.show();
        if (Control* righe = lista.find("lstAggregati")) righe->setFocus();
    }
    // Set even when the archive list is not registered.
    session::designState().TabForm = "EAG";
}

std::string SchedaAnalisi::codiceAggregato() const {
    const Control& casella = control("txtCodice");
    return casella.locked ? casella.text() : basic::trim(casella.text());
}

// The sheet unloads before the list is told; if no ElencoArchivio is loaded under that name the
// cast gives null and nothing is shown.
void SchedaAnalisi::chiudiSalvata(const std::string& codice) {
    unload();
    if (auto* lista = dynamic_cast<ElencoArchivio*>(forms::app().loaded(nomeElencoArchivio)))
        lista->mostraSalvato(tipoVaglio_, codice);
}

void SchedaAnalisi::modoDallaScelta(bool digitato) {
    // Only a text naming a mode drops the pending empty sieves; an unknown text keeps them, though
    // the derived handler still runs.
    if (modoDelTesto() != 0) vagliVuoti_.clear();
    if (digitato) modoDigitato();
    else sceltaModo();
}

// A row is empty when its cumulative or its passing box has no text; rows are collected top down
// and the first is opened.
void SchedaAnalisi::completaVagliVuoti() {
    vagliVuoti_.clear();
    for (int r = 1; r <= righe(); ++r)
        if (txtCumulativo(r).text().empty() || txtParziale(r).text().empty()) vagliVuoti_.push_back(r);
    apriVaglioVuoto();
}

void SchedaAnalisi::apriVaglioVuoto() {
    // Nothing opens in grams mode or with no mode, because the grams of one sieve cannot be added
    // alone; tastieraAiVagliVuoti then sends the keyboard to the mode choice.
    if (vagliVuoti_.empty() || (tipoColonna != modoCumulativo && tipoColonna != modoPassante)) return;
    // front() is the topmost pending row; its box in the current mode is shown, unlocked and
    // focused.
    Control& casella = casellaDigitata(tipoColonna, vagliVuoti_.front());
    aspettoDigitato(casella);
    casella.setFocus();
}

void SchedaAnalisi::tastieraAiVagliVuoti() {
    if (tipoColonna == modoCumulativo || tipoColonna == modoPassante) return apriVaglioVuoto();
    control("cboColonna").setFocus();
}

// The text must equal an item exactly: "Trattenuto Cumulativo" gives 2; any other text, the empty
// one included, gives 0.
Integer SchedaAnalisi::modoDelTesto() const {
    const std::string& testo = control("cboColonna").text();
    for (Integer m = 0; m < 3; ++m)
        if (testo == modi[m]) return static_cast<Integer>(m + 1);
    return 0;
}

// Any mode other than 1 or 2, 0 included, falls through to the passing box.
Control& SchedaAnalisi::casellaDigitata(Integer modo, int riga) const {
    if (modo == modoGrammi) return txtGrammi(riga);
    if (modo == modoCumulativo) return txtCumulativo(riga);
    return txtParziale(riga);
}

// Density, its box and SALVA are not in this list; each caller hides them itself.
void SchedaAnalisi::nascondiRisultati() {
    for (const char* nome :
         {"lblDmax", "lblDmaxVal", "lblModuloFinezza", "lblModuloFinezzaVal", "lblAssorbimento", "txtAssorbimentoVal"})
        control(nome).visible = false;
}

void SchedaAnalisi::aspettoDigitato(Control& casella) {
    casella.visible = true;
    casella.locked = false;
}

// Unlike aspettoDigitato it also repaints the background, so a box made typed again keeps the
// button face until a mode choice sets the window colour.
void SchedaAnalisi::aspettoCalcolato(Control& casella) {
    casella.visible = true;
    casella.locked = true;
    casella.backColor = forms::coloreFacciaPulsante;
}

}  // namespace aggregates
