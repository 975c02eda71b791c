/*
 * Builds the UNI EN sheet and its own handling of a mode choice. The constructor adds the header
 * fields, then the hidden controls, the grid with layoutEN and the shared handlers, in the order
 * collegaEventi needs. It then hooks the series combo to modoDallaScelta like cboColonna, so a
 * change of series resets the grid as a change of mode does. primaRiga and serieBase read the
 * series combo. With the base series in a percentage mode, entry starts at row 5.
 */
#include "aggregates/entry/uni_en_sheet.h"

#include "platform/forms/application.h"

namespace aggregates {

using forms::Control;
using forms::ControlKind;

namespace {
// Client width 10785; sieves 1 to 12 in the left block, the rest in the right; rows from 2520,
// headings from 1680; the labels of base sieves are red.
constexpr LayoutScheda layoutEN{10785, 12, 2520, 1680, {360, 1440, 2280, 3000, 4440}, {5760, 6720, 7560, 8280, 9600},
                                true};
}  // namespace

frmInserAggregati::frmInserAggregati()
    : SchedaAnalisi("frmInserAggregati", grading::serieSetacciEN(), grading::serieUNIEN) {
    aggiungiTitolo("SERIE SETACCI UNI EN");
    aggiungi(ControlKind::Label, "lblCodice", "Codice", 360, 600, 1575, 255);
    aggiungi(ControlKind::TextBox, "txtCodice", "", 2160, 600, 1572, 420);
    // txtMassaVolumica is a label despite its prefix; its value is typed in txtMassaVolumicaVal.
    const Nascosto nascosti[] = {
        {ControlKind::Label, "lblAggregato", "Aggregato", 4080, 600, 1575, 375},
        {ControlKind::TextBox, "txtAggregato", "", 5760, 600, 3375, 420},
        {ControlKind::CommandButton, "cmdSalva", "SALVA", 9240, 600, 1455, 375},
        {ControlKind::ComboBox, "cboColonna", "", 360, 1080, 2892, 420},
        {ControlKind::Label, "lblTotGrammi", "Totale (in grammi)", 3600, 1200, 2055, 255},
        {ControlKind::TextBox, "txtTotGrammi", "", 5760, 1080, 972, 420},
        {ControlKind::Label, "lblTipoSerie", "Tipo Serie", 6840, 1200, 1215, 255},
        {ControlKind::ComboBox, "cboTipoSerie", "", 8160, 1080, 2175, 420},
        {ControlKind::Label, "lblDmax", "Diametro massimo (mm)", 1080, 6960, 2655, 255},
        {ControlKind::Label, "lblDmaxVal", "", 3960, 6960, 1095, 255},
        {ControlKind::Label, "lblModuloFinezza", "Modulo di finezza    :", 5760, 6960, 2655, 255},
        {ControlKind::Label, "lblModuloFinezzaVal", "", 8760, 6960, 1095, 255},
        {ControlKind::Label, "lblAssorbimento", "Assorbimento  (%)", 1080, 7440, 2295, 255},
        {ControlKind::TextBox, "txtAssorbimentoVal", "", 3840, 7320, 1212, 408},
        {ControlKind::Label, "txtMassaVolumica", "Massa volumica ( Kg / l )", 5760, 7440, 2775, 375},
        {ControlKind::TextBox, "txtMassaVolumicaVal", "", 8640, 7320, 1212, 408},
    };
    aggiungiNascosti(nascosti);
    // The header controls exist before collegaEventi looks them up by name, and creaGriglia must
    // have filled the row vectors its row handlers read.
    creaGriglia(layoutEN);
    collegaEventi();
    Control& serie = control("cboTipoSerie");
    // A new series clears the pending empty sieves of a load when the mode text is valid, and
    // restarts the grid, as a new mode does.
    serie.onClick = [this] { modoDallaScelta(false); };
    serie.onChange = [this] { modoDallaScelta(true); };
}

// The series items are set before the shared onLoad, which fills the mode combo and puts the focus
// on the code.
void frmInserAggregati::onLoad() {
    Control& serie = control("cboTipoSerie");
    serie.items = {"Base", "Base + Serie 2"};
    serie.setListIndex(-1);
    serie.setText("");
    SchedaAnalisi::onLoad();
}

// Only the exact text "Base" counts; "Base + Serie 2" or no choice means the full series.
bool frmInserAggregati::serieBase() const { return control("cboTipoSerie").text() == "Base"; }

// For example, cumulative mode with "Base" gives 5, but grams mode with "Base" gives 1, because
// grams always start at row 1.
int frmInserAggregati::primaRiga() const {
    // The base series starts at 63 mm, its first sieve.
    if ((tipoColonna == modoCumulativo || tipoColonna == modoPassante) && serieBase()) return 5;
    return 1;
}

void frmInserAggregati::nomeCambiato() {
    const bool conNome = !control("txtAggregato").text().empty();
    // The series combo and its label appear and disappear with the mode combo.
    for (const char* nome : {"cboColonna", "lblTipoSerie", "cboTipoSerie"}) control(nome).visible = conNome;
}

// An unknown text changes nothing; a mode empties and hides every row box, clears the partial
// captions, and gives the new typed column the window colour and unlocks it.
void frmInserAggregati::sceltaModo() {
    const Integer modo = modoDelTesto();
    if (modo == 0) return;
    tipoColonna = modo;
    // The total and its label show only in grams mode.
    control("txtTotGrammi").visible = control("lblTotGrammi").visible = modo == modoGrammi;
    for (int r = 1; r <= righe(); ++r) {
        for (Control* c : {&txtGrammi(r), &txtCumulativo(r), &txtParziale(r)}) {
            c->setText("");
            c->visible = false;
        }
        lblParziale(r).caption.clear();
        lblParziale(r).visible = false;
        Control& digitata = casellaDigitata(modo, r);
        digitata.backColor = forms::coloreSfondoFinestra;
        digitata.locked = false;
    }
    const int prima = primaRiga();
    // In grams mode the total's text shows the first grams box.
    if (modo != modoGrammi) casellaDigitata(modo, prima).visible = true;
    nascondiRisultati();
    // Density and SALVA are hidden and the absorption and density texts emptied, so a save needs
    // both typed again.
    for (const char* nome : {"txtMassaVolumica", "txtMassaVolumicaVal", "cmdSalva"}) control(nome).visible = false;
    control("txtAssorbimentoVal").setText("");
    control("txtMassaVolumicaVal").setText("");
    // The engine's next value goes to primaRiga: 5 in a percentage mode with the base series, 1
    // otherwise.
    rigaCorrente_ = prima;
}

// Text that names no mode only sets the current row back to 1, keeping mode and grid. Unlike a
// pick, a named mode empties only its typed column, keeps partial captions and the absorption and
// density texts.
void frmInserAggregati::modoDigitato() {
    const Integer modo = modoDelTesto();
    if (modo == 0) {
        rigaCorrente_ = 1;
        return;
    }
    tipoColonna = modo;
    control("txtTotGrammi").visible = control("lblTotGrammi").visible = modo == modoGrammi;
    for (int r = 1; r <= righe(); ++r) {
        for (Control* c : {&txtGrammi(r), &txtCumulativo(r), &txtParziale(r)}) c->visible = false;
        lblParziale(r).visible = false;
        Control& digitata = casellaDigitata(modo, r);
        digitata.setText("");
        digitata.backColor = forms::coloreSfondoFinestra;
        digitata.locked = false;
    }
    // Density is hidden only when grams is typed; in the percentage modes it stays as it was,
    // while SALVA is hidden in every mode.
    if (modo == modoGrammi) control("txtMassaVolumica").visible = control("txtMassaVolumicaVal").visible = false;
    nascondiRisultati();
    control("cmdSalva").visible = false;
    // As after a pick, the entry opens at the mode's first row.
    const int prima = primaRiga();
    if (modo != modoGrammi) casellaDigitata(modo, prima).visible = true;
    rigaCorrente_ = prima;
}

}  // namespace aggregates
