/*
 * Builds and registers a small borderless window, named by nomePannelloVapore, that lists the
 * steam-cured strengths. The window holds a red caution heading, a units line, four rows of labels
 * and a rectangular frame, all laid out in the constructor through the helpers etichetta and
 * linea. onLoad places the window against the main window's width and shows it.
 * registraPannelloVapore gives the application a factory, so the window is built when its name is
 * first asked for.
 */
#include "questions/strength/steam_strength_panel.h"

#include <memory>

#include "platform/forms/application.h"
#include "platform/forms/window.h"

namespace questions {

namespace {

using forms::Control;
using forms::ControlKind;

class frmInformationVap : public forms::Window {
public:
    frmInformationVap() : forms::Window(nomePannelloVapore) {
        ofDesign = true;
        caption = "Form1";
        borderless = true;
        backColor = forms::azzurroChiaro;
        width = 4230;
        height = 3150;

        forms::Font titolo{.name = "Arial Black", .size = 13.5};
        etichetta("lblAttentio", "ATTENZIONE", 240, 240, 3732, 372, forms::rosso, titolo, true);
        etichetta("lblNote", "Valori immessi ( in N/mm²)", 240, 720, 3732, 372, forms::bluScuro,
                  forms::Font{.size = 13.5}, true);
        const forms::Font riga{.size = 12, .bold = true};
        struct Riga {
            const char* didascalia;
            const char* testo;
            const char* valore;
            int top;
        };
        // Each row pairs a caption label (Rcmv, Rcmv1, Rcmv3, Rcmv7) with a value label at the
        // same top, the rows set 360 apart, from 1320 to 2400.
        for (const Riga& r :
             {Riga{"lblNoteR", "Rcmv", "lblRcmv", 1320}, Riga{"lblNoteR1", "Rcmv1", "lblRcmv1", 1680},
              Riga{"lblNoteR3", "Rcmv3", "lblRcmv3", 2040}, Riga{"lblNoteR7", "Rcmv7", "lblRcmv7", 2400}}) {
            // The caption label is hidden as soon as it is made, so only the value label shows;
            // the value label starts with empty text.
            etichetta(r.didascalia, r.testo, 360, r.top, 1092, 252, forms::bluNotte, riga).visible = false;
            etichetta(r.valore, "", 1560, r.top, 1092, 252, forms::bluNotte, riga);
        }
        // The four lines draw a rectangle from (120,120) to (4080,3000), inside the 4230 by 3150
        // window.
        linea("Line1", 120, 120, 120, 3000);
        linea("Line2", 120, 3000, 4080, 3000);
        linea("Line3", 120, 120, 4080, 120);
        linea("Line4", 4080, 120, 4080, 3000);
    }

    // Near the top right of the main window, and on screen at once.
    void onLoad() override {
        // The window is placed only when frmMDI is loaded: a main window 12000 wide puts it at
        // left 7200. Otherwise left keeps the value it already had.
        if (forms::Window* principale = forms::app().loaded("frmMDI")) left = principale->width - 4800;
        top = 600;
        show();
    }

private:
    // Every label gets the panel's light-blue background. The control is returned so the caller
    // can change it further, as the row loop does with visible.
    Control& etichetta(const char* nome, const char* testo, int x, int y, int w, int h, forms::Color colore,
                       const forms::Font& carattere, bool centrata = false) {
        Control& c = add(ControlKind::Label, nome);
        c.caption = testo;
        c.left = x;
        c.top = y;
        c.width = w;
        c.height = h;
        c.foreColor = colore;
        c.backColor = forms::azzurroChiaro;
        c.font = carattere;
        if (centrata) c.alignment = forms::Alignment::Center;
        return c;
    }

    void linea(const char* nome, int x1, int y1, int x2, int y2) {
        Control& c = add(ControlKind::Line, nome);
        c.x1 = x1;
        c.y1 = y1;
        c.x2 = x2;
        c.y2 = y2;
    }
};

}  // namespace

void registraPannelloVapore() {
    // The lambda makes a new window each time it is called.
    forms::app().registerForm(nomePannelloVapore, [] { return std::make_unique<frmInformationVap>(); });
}

}  // namespace questions
