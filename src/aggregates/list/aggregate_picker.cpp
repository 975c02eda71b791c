/*
 * Builds the aggregate picker and, at each load, fills its grid from the archive's selection list
 * for the design's sieve series. A double click or Conferma answers with the code in the current
 * row, and Esci answers with an empty string. Either answer is written to FormResponse and handed
 * to wizard::formShell before the window unloads. Column widths come from a fixed table matched by
 * name without regard to case. Columns the table does not name get width 0.
 */
#include "aggregates/list/aggregate_picker.h"

#include "aggregates/list/list_controls.h"
#include "platform/basic/text.h"
#include "platform/forms/messages.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "storage/aggregate_archive.h"
#include "wizard/dispatcher.h"

namespace aggregates {

using forms::Control;
using forms::ControlKind;

namespace {

struct LarghezzaColonna {
    const char* nome;
    int twips;
};
// Widths in twips; a name the recordset lacks is skipped.
constexpr LarghezzaColonna larghezze[] = {{"Codice", 1800},       {"NomeAggregato", 4200}, {"Dmax", 600},
                                          {"Assorbimento", 1200}, {"ModFinezza", 1200},    {"MassaVolumica", 1200}};

// The column of the grid by name, without regard to case; -1 when missing.
int colonnaGriglia(const Control& griglia, const std::string& nome) {
    // The first match wins, so of two columns whose names differ only in case the left one is
    // used.
    for (std::size_t i = 0; i < griglia.gridColumns.size(); ++i)
        if (basic::upper(griglia.gridColumns[i]) == basic::upper(nome)) return static_cast<int>(i);
    return -1;
}

}  // namespace

frmElencoAggregatiSel::frmElencoAggregatiSel() : forms::Window("frmElencoAggregatiSel") {
    ofDesign = true;
    impostaElenco(*this);
    suSfondoBlu(aggiungiControllo(*this, ControlKind::Label, "lblTesto1", "Selezionare l'aggregato ", 480, 1080, 10692,
                                  372, 13.5, false));
    // A double click on a row picks it, as Conferma does.
    aggiungiControllo(*this, ControlKind::DataGrid, "dataGrid", "", 480, 1560, 10575, 4335, 8.25, false).onDblClick =
        [this] { conferma(); };
    aggiungiControllo(*this, ControlKind::CommandButton, "cmdConferm", "Conferma", 4200, 6120, 2412, 732, 13.5, true)
        .onClick = [this] { conferma(); };
    Control& uscita =
        aggiungiControllo(*this, ControlKind::CommandButton, "cdmEsc", "Esci", 6840, 6120, 2412, 732, 13.5, true);
    uscita.onClick = [this] { esci(); };
    uscita.cancel = true;
}

basic::Integer frmElencoAggregatiSel::serieMostrata() const { return session::designState().TipoVagli; }

void frmElencoAggregatiSel::onLoad() {
    top = 1000;
    left = 1000;
    // Every value is shown as its text.
    const db::Recordset righe = storage::ArchivioAggregati(session::cnn1()).elencoPerScelta(serieMostrata());
    Control& griglia = control("dataGrid");
    griglia.gridColumns = righe.columns();
    for (const auto& riga : righe.rows()) {
        std::vector<std::string> celle;
        celle.reserve(riga.size());
        for (const db::Value& valore : riga) celle.push_back(valore.toText());
        griglia.gridRows.push_back(std::move(celle));
    }
    // Every column starts at width 0, so only those named in larghezze are visible.
    griglia.gridColumnWidths.assign(griglia.gridColumns.size(), 0);
    for (const LarghezzaColonna& l : larghezze)
        if (int i = colonnaGriglia(griglia, l.nome); i >= 0)
            griglia.gridColumnWidths[static_cast<std::size_t>(i)] = l.twips;
    // The first row is current until the user moves.
    griglia.setListIndex(griglia.gridRows.empty() ? -1 : 0);
}

// "codice" matches the Codice column in any case; with no current row or no such column the result
// is empty.
std::string frmElencoAggregatiSel::codiceCorrente() const {
    const Control& griglia = control("dataGrid");
    const int riga = griglia.listIndex();
    const int colonna = colonnaGriglia(griglia, "codice");
    if (riga < 0 || colonna < 0) return "";
    return griglia.gridRows[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)];
}

// With an empty grid the code is "" and the answer is the same as Esci's.
void frmElencoAggregatiSel::conferma() {
    const std::string codice = codiceCorrente();
    // "L" asks the codes question for this very list: as a picked code it
    // would leave no question on screen.
    if (basic::upper(codice) == "L") {
        // "l" is refused too, since the comparison is upper-cased.
        forms::msgBox("Il codice " + codice + " non si può scegliere dall'elenco");
        return;
    }
    rispondi(codice);
}

void frmElencoAggregatiSel::esci() { rispondi(""); }

void frmElencoAggregatiSel::rispondi(const std::string& risposta) {
    // The answer is handled in full while the picker is still open.
    session::designState().FormResponse = risposta;
    wizard::formShell();
    unload();
}

}  // namespace aggregates
