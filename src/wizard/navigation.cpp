#include "wizard/navigation.h"

#include "panel/panel_lines.h"
#include "panel/summary_panel.h"
#include "platform/forms/application.h"
#include "session/design_state.h"
#include "sheets/report_windows.h"
#include "wizard/form_stack.h"

namespace wizard {

namespace {

// After the state's reset: the exposure-class line cleared, the start
// window frmQuery1 closed when open, the structure question frmQuery2
// shown and the panel's result lines in their normal colour.
void riordinadatiIniziali() {
    panel::getClasseEsp("", 0);
    if (forms::Window* start = forms::app().loaded("frmQuery1")) start->unload();
    forms::form("frmQuery2").show();
    panel::getFine(false);
}

}  // namespace

void nuovoDesign() {
    // A fresh start for what the user sees: the report viewers of the
    // earlier design close first, with what their closing does for it,
    // then every window of that design, and the summary panel opens again
    // as the program starts it.
    sheets::chiudiStampe();
    chiudiFinestreDesign();
    panel::sfondo().show();
    rilasciaForm();
    session::designState() = session::nuovoProgetto(session::designState());
    riordinadatiIniziali();
}

void indietro() {
    const VoceForm voce = ritornaForm();
    if (voce.finestra.empty()) return;
    ripristinaDesign(*voce.mostrata);
    // The window of the entry is the one Back shows, whatever else the
    // design then showed.
    forms::form(voce.finestra).show();
}

}  // namespace wizard
