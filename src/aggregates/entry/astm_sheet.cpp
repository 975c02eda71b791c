/*
 * Builds the ASTM sieve-analysis sheet and resets its grid when an entry mode is chosen or typed.
 * The constructor adds the code box, then the controls held back until later, then the grid from
 * layoutASTM, and connects events last. sceltaModo and modoDigitato both set tipoColonna and put
 * rigaCorrente_ back to 1, so the entry engine starts again at row 1 in the new column. A mode
 * text that modoDelTesto reads as 0 leaves the mode unchanged and only restarts the row.
 */
#include "aggregates/entry/astm_sheet.h"

namespace aggregates {

using forms::Control;
using forms::ControlKind;

namespace {
// Positions and sizes given to creaGriglia for this sheet and for every sheet built through the
// protected constructor.
constexpr LayoutScheda layoutASTM{10725, 10, 2640, 1800, {240, 1320, 2160, 2880, 4320}, {5640, 6600, 7440, 8160, 9480},
                                  false};
}  // namespace

// The public sheet uses the ASTM series, its series code and its heading.
frmInserAggregati2::frmInserAggregati2()
    : frmInserAggregati2("frmInserAggregati2", grading::serieSetacciASTM(), grading::serieASTM, "SERIE SETACCI ASTM") {}

frmInserAggregati2::frmInserAggregati2(const std::string& nome, std::span<const grading::Setaccio> serie,
                                       Integer tipoVaglio, const std::string& intestazione)
    : SchedaAnalisi(nome, serie, tipoVaglio) {
    if (!intestazione.empty()) aggiungiTitolo(intestazione);
    aggiungi(ControlKind::Label, "lblCodice", "Codice", 240, 720, 1575, 255);
    aggiungi(ControlKind::TextBox, "txtCodice", "", 2040, 600, 1572, 420);
    // Given to aggiungiNascosti; completamento later shows the result labels and absorption box,
    // and a new mode hides the mass-density controls and SALVA again.
    const Nascosto nascosti[] = {
        {ControlKind::Label, "lblAggregato", "Aggregato", 3720, 600, 1575, 375},
        {ControlKind::TextBox, "txtAggregato", "", 5520, 600, 3372, 420},
        {ControlKind::ComboBox, "cboColonna", "", 240, 1080, 2892, 420},
        {ControlKind::Label, "lblTotGrammi", "Totale (in grammi)", 3240, 1200, 2055, 255},
        {ControlKind::TextBox, "txtTotGrammi", "", 5520, 1080, 972, 420},
        {ControlKind::CommandButton, "cmdSalva", "SALVA", 8640, 1080, 1455, 375},
        {ControlKind::Label, "lblDmax", "Diametro massimo (mm)", 960, 6600, 2655, 255},
        {ControlKind::Label, "lblDmaxVal", "", 3840, 6600, 1095, 255},
        {ControlKind::Label, "lblModuloFinezza", "Modulo di finezza    :", 5640, 6600, 2655, 255},
        {ControlKind::Label, "lblModuloFinezzaVal", "", 8640, 6600, 1095, 255},
        {ControlKind::Label, "lblAssorbimento", "Assorbimento  (%)", 960, 7080, 2295, 255},
        {ControlKind::TextBox, "txtAssorbimentoVal", "", 3720, 6960, 1212, 408},
        {ControlKind::Label, "txtMassaVolumica", "Massa volumica ( Kg / l )", 5640, 7080, 2775, 375},
        {ControlKind::TextBox, "txtMassaVolumicaVal", "", 8520, 6960, 1212, 408},
    };
    aggiungiNascosti(nascosti);
    creaGriglia(layoutASTM);
    // The partial labels below the first stand empty from the start.
    for (int r = 2; r <= righe(); ++r) lblParziale(r).visible = true;
    // Called after every control above exists, so events reach the whole set.
    collegaEventi();
}

void frmInserAggregati2::sceltaModo() {
    const Integer modo = modoDelTesto();
    if (modo == 0) {
        rigaCorrente_ = 1;
        return;
    }
    tipoColonna = modo;
    // The total in grams is shown only in grams mode.
    control("txtTotGrammi").visible = control("lblTotGrammi").visible = modo == modoGrammi;
    // Row 1: the typed box opens; in grams mode the total's text decides.
    Control& prima = casellaDigitata(modo, 1);
    prima.backColor = forms::coloreSfondoFinestra;
    prima.locked = false;
    if (modo != modoGrammi) {
        txtGrammi(1).visible = false;
        prima.visible = true;
    }
    // Of the row-1 boxes, only the one the mode types into stays visible.
    for (Control* c : {&txtCumulativo(1), &txtParziale(1)})
        if (c != &prima) c->visible = false;
    lblParziale(1).visible = false;
    // Every row is emptied so that values from the previous mode are not read back, for example by
    // the grams sum of the rows above.
    for (int r = 1; r <= righe(); ++r) {
        for (Control* c : {&txtGrammi(r), &txtCumulativo(r), &txtParziale(r)}) c->setText("");
        lblParziale(r).caption.clear();
    }
    // Rows below the first stay hidden until the engine opens each one in turn.
    for (int r = 2; r <= righe(); ++r) {
        for (Control* c : {&txtGrammi(r), &txtCumulativo(r), &txtParziale(r)}) c->visible = false;
        lblParziale(r).visible = false;
        Control& digitata = casellaDigitata(modo, r);
        digitata.backColor = forms::coloreSfondoFinestra;
        digitata.locked = false;
    }
    nascondiRisultati();
    for (const char* nome : {"txtMassaVolumica", "txtMassaVolumicaVal", "cmdSalva"}) control(nome).visible = false;
    control("txtAssorbimentoVal").setText("");
    control("txtMassaVolumicaVal").setText("");
    rigaCorrente_ = 1;
}

// Unlike sceltaModo, row 1 keeps its text and only the typed boxes of rows 2 onward are emptied;
// mass density is hidden only in grams mode.
void frmInserAggregati2::modoDigitato() {
    const Integer modo = modoDelTesto();
    if (modo == 0) {
        rigaCorrente_ = 1;
        return;
    }
    tipoColonna = modo;
    control("txtTotGrammi").visible = control("lblTotGrammi").visible = modo == modoGrammi;
    txtCumulativo(1).visible = modo == modoCumulativo;
    txtParziale(1).visible = modo == modoPassante;
    for (int r = 2; r <= righe(); ++r) {
        for (Control* c : {&txtGrammi(r), &txtCumulativo(r), &txtParziale(r)}) c->visible = false;
        lblParziale(r).visible = false;
        Control& digitata = casellaDigitata(modo, r);
        digitata.setText("");
        digitata.backColor = forms::coloreSfondoFinestra;
        digitata.locked = false;
    }
    nascondiRisultati();
    control("cmdSalva").visible = false;
    if (modo == modoGrammi) control("txtMassaVolumica").visible = control("txtMassaVolumicaVal").visible = false;
    rigaCorrente_ = 1;
}

}  // namespace aggregates
