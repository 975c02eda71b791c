/*
 * Builds the two after-mix sheets, the moisture correction (frmQuery29) and the custom combination
 * (frmQuery30), as borderless question windows that share one layout. A Disegno holds what differs
 * between them: the column headings and their positions, the control-name families, the code and
 * the heights of the total row and the buttons. SchedaDopoMix lays out the title, the water and
 * cement labels, righeScheda rows of labels and a text box each, a total line and two buttons,
 * keeping hidden what is filled later. On load it places itself and writes its code into the
 * design state's TabForm. Conferma goes on through wizard::formShell, and frmQuery30 checks the
 * typed percentages first; Esci closes the summary panel and unloads the sheet.
 */
#include "questions/completion/after_mix_sheets.h"

#include <cmath>
#include <memory>

#include "panel/summary_panel.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "platform/forms/frame_size.h"
#include "platform/forms/messages.h"
#include "questions/completion/custom_combination.h"
#include "questions/completion/moisture_sheet.h"
#include "questions/completion/sheet_rows.h"
#include "session/design_state.h"
#include "wizard/dispatcher.h"

namespace questions {

namespace {

using forms::Control;
using forms::ControlKind;

// Height of every label made by etichetta, shorter than the 495-high text boxes of the rows.
constexpr int altezzaEtichetta = 375;
// Vertical distance between rows: the labels of row n sit at 1800 + 480 * (n - 1) and its text box
// 120 higher, so row 3 has labels at 2760 and the box at 2640.
constexpr int passoRiga = 480;

// What tells the two sheets apart.
struct Disegno {
    const char* nome;
    // Written to the design state's TabForm by onLoad.
    const char* codice;  // TabForm while the sheet is open
    // Name prefixes of each row's column label and text box, to which the row number is appended.
    FamiglieScheda famiglie;
    const char* testaColonna;  // Label8
    // The column heading's width is derived from this and leftTestaCaselle: 13440 - 11400 - 120 =
    // 1920 on the moisture sheet.
    int leftTestaColonna;
    const char* testaCaselle;  // Label9
    int leftTestaCaselle;
    int leftCaselle;
    // Top of the total row, which sits below the last sheet row and differs between the two
    // sheets.
    int topTotale;
    int topPulsanti;
};

constexpr Disegno disegnoUmidita{questions::nomeFormUmidita,
                                 "29",
                                 {"lblUmAggregato", "txtUmiditaMod"},
                                 "Assorbimento %",
                                 11400,
                                 "Umidità %",
                                 13440,
                                 13680,
                                 4800,
                                 5400};
constexpr Disegno disegnoPersonalizza{questions::nomeFormPersonalizza,
                                      "30",
                                      {"lblDoAggregato", "txtPercMod"},
                                      "Dosaggio ideale %",
                                      11400,
                                      "Dosaggio % Prescelto",
                                      13200,
                                      13560,
                                      4680,
                                      5280};

// Defaults to 13.5 regular, the size used by labels and text boxes; the buttons ask for bold.
forms::Font carattere(double size = 13.5, bool bold = false) {
    forms::Font f;
    f.size = size;
    f.bold = bold;
    return f;
}

// Laid out at design time as the question windows are: blue, light cyan
// text; the rows and the figures hidden until the sheet is filled.
class SchedaDopoMix : public forms::Window {
public:
    // The Disegno is kept by reference, so it must outlive the window; both sheets pass the
    // namespace-scope constants.
    explicit SchedaDopoMix(const Disegno& d) : forms::Window(d.nome), disegno_(d) {
        ofDesign = true;
        caption = "";
        borderless = true;
        backColor = forms::blu;
        width = forms::kLarghezzaDomanda;
        height = 6540;

        Control& titolo =
            etichetta("lblTitle", "Composizione con aggregati in S.S.A.", 360, 120, 14055, forms::Alignment::Center);
        titolo.height = 495;
        titolo.font = carattere(18, true);
        etichetta("Label1", "Dosaggio Acqua", 360, 1680, 2655);
        etichetta("lblQtAcqua", "", 3120, 1680, 735, forms::Alignment::Right).visible = false;
        etichetta("Label3", "Kg/mc", 3960, 1680, 855);
        etichetta("Label2", "Dosaggio Cemento", 360, 2280, 2655);
        etichetta("lblQtCemento", "", 3120, 2280, 735, forms::Alignment::Right).visible = false;
        etichetta("Label4", "Kg/mc", 3960, 2280, 855);

        etichetta("Label5", "Codice", 5400, 960, 1215);
        etichetta("Label6", "Nome", 6720, 960, 1935);
        etichetta("Label7", "Dosaggio S.S.A", 8760, 960, 2415);
        // Label9 runs from its left edge to 60 short of the window's width, kLarghezzaDomanda.
        etichetta("Label8", d.testaColonna, d.leftTestaColonna, 960, d.leftTestaCaselle - d.leftTestaColonna - 120);
        etichetta("Label9", d.testaCaselle, d.leftTestaCaselle, 960,
                  forms::kLarghezzaDomanda - d.leftTestaCaselle - 60);

        for (int n = 1; n <= righeScheda; ++n) {
            const std::string k = std::to_string(n);
            const int top = 1800 + passoRiga * (n - 1);
            etichetta("lblCodAggregato" + k, "", 5520, top, 855).visible = false;
            etichetta("lblDeAggregato" + k, "", 6600, top, 1815).visible = false;
            etichetta("lblqtAggregato" + k, "", 8760, top, 1335, forms::Alignment::Right).visible = false;
            etichetta("lblUmiditaMod" + k, "Kg/mc", 10200, top, 735, forms::Alignment::Center).visible = false;
            // On the moisture sheet this makes lblUmAggregato1, lblUmAggregato2 and so on.
            etichetta(d.famiglie.colonna + k, "", 11880, top, 855, forms::Alignment::Center).visible = false;
            // The box is named from the casella family, e.g. txtUmiditaMod1 or txtPercMod1;
            // rigaScheda later finds the row's box through the same FamiglieScheda.
            Control& casella = add(ControlKind::TextBox, d.famiglie.casella + k);
            casella.left = d.leftCaselle;
            casella.top = 1680 + passoRiga * (n - 1);
            casella.width = 735;
            casella.height = 495;
            casella.font = carattere();
            casella.visible = false;
        }

        etichetta("lbldeQtAgg", "Massa totate aggregati :", 5520, d.topTotale, 3135).visible = false;
        etichetta("lblqtAggregatoTot", "", 8760, d.topTotale, 1335, forms::Alignment::Right).visible = false;
        etichetta("Label10", "Kg/mc", 10200, d.topTotale, 735);
        // The lambdas capture this, so they are valid only while the window lives.
        pulsante("cmdConferm", "Conferma", 8520).onClick = [this] { conferma(); };
        pulsante("cdmEsc", "Esci", 11160).onClick = [this] { esci(); };
    }

    void onLoad() override {
        top = 2130;
        left = forms::kSinistraDomanda;
        // Marks which after-mix sheet is open for as long as it stays loaded.
        session::designState().TabForm = disegno_.codice;
    }

protected:
    // Default Conferma: hand control straight to the wizard shell; frmQuery30 reaches this only
    // after its checks pass.
    virtual void conferma() { wizard::formShell(); }

    const Disegno& disegno() const { return disegno_; }

private:
    // Every label shares the blue background, light cyan text and the same height.
    Control& etichetta(const std::string& nome, const std::string& testo, int x, int y, int w,
                       forms::Alignment allineamento = forms::Alignment::Left) {
        Control& c = add(ControlKind::Label, nome);
        c.caption = testo;
        c.left = x;
        c.top = y;
        c.width = w;
        c.height = altezzaEtichetta;
        c.foreColor = forms::azzurro;
        c.backColor = forms::blu;
        c.font = carattere();
        c.alignment = allineamento;
        return c;
    }

    Control& pulsante(const std::string& nome, const std::string& testo, int x) {
        Control& c = add(ControlKind::CommandButton, nome);
        c.caption = testo;
        c.left = x;
        // Both buttons sit on the same row, at the height the Disegno gives.
        c.top = disegno_.topPulsanti;
        c.width = 2412;
        c.height = 732;
        c.font = carattere(13.5, true);
        return c;
    }

    // Leaves the design: the summary panel goes with the sheet.
    void esci() {
        // The panel is closed before the sheet unloads.
        panel::chiudiSfondo();
        unload();
    }

    const Disegno& disegno_;
};

class frmQuery29 : public SchedaDopoMix {
public:
    frmQuery29() : SchedaDopoMix(disegnoUmidita) {}
};

// The typed percentages must add up to 100 before the chart is drawn.
class frmQuery30 : public SchedaDopoMix {
public:
    frmQuery30() : SchedaDopoMix(disegnoPersonalizza) {}

protected:
    void conferma() override {
        double somma = 0;
        // Every row up to righeScheda is read, not only the filled ones.
        for (int r = 0; r < righeScheda; ++r) {
            const RigaScheda riga = rigaScheda(*this, disegno().famiglie, r);
            // Read as the sheet writes numbers, with a decimal comma.
            const double percentuale = basic::valCommaOrInfinity(riga.casella->text());
            // A negative share would put a negative mass on the chart sheet.
            if (percentuale < 0) {
                forms::msgBox("La percentuale dell'aggregato " + riga.codice->caption +
                                  " non può essere negativa:\rcorreggere il valore e confermare di nuovo.",
                              forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
                return;
            }
            // For example 40 + 35 + 25 gives 100 and goes on, while 40 + 35 + 24 gives 99 and is
            // refused.
            somma += percentuale;
        }
        // Decimal percentages such as 33,3 + 33,3 + 33,4 are not exact in
        // binary: a sum within a rounding error of 100 is 100.
        if (std::fabs(somma - 100) > 1e-9) {
            forms::msgBox("la somma del valore percentuale deve essere uguale a 100%");
            return;
        }
        // Only a complete, non-negative 100% reaches the shared Conferma.
        SchedaDopoMix::conferma();
    }
};

}  // namespace

// Each registration gives a factory that makes a new sheet object whenever its form name is
// opened.
void registraFogliDopoMiscela() {
    forms::app().registerForm(questions::nomeFormUmidita, [] { return std::make_unique<frmQuery29>(); });
    forms::app().registerForm(questions::nomeFormPersonalizza, [] { return std::make_unique<frmQuery30>(); });
}

}  // namespace questions
