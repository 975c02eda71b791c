#include "wizard/navigation.h"

#include "panel/panel_lines.h"
#include "panel/summary_panel.h"
#include "platform/forms/application.h"
#include "session/design_state.h"
#include "wizard/form_stack.h"
#include "wizard/start_windows.h"

namespace wizard {

namespace {

// After the state's reset: the exposure-class line cleared, the start
// window closed when open, the first question shown and the panel's result
// lines in their normal colour.
void riordinadatiIniziali() {
    panel::getClasseEsp("", 0);
    if (forms::Window* start = forms::app().loaded(partenza().finestraDiAvvio)) start->unload();
    forms::form(partenza().primaDomanda).show();
    panel::getFine(false);
}

}  // namespace

void concludiDesign(sheets::FineDesign fine) {
    // The viewers first, with what their closing does for the design they
    // show; what that opens is a window of the same design.
    sheets::chiudiStampe(fine);
    chiudiFinestreDesign();
    rilasciaForm();
}

void nuovoDesign() {
    // A fresh start for what the user sees: the summary panel opens again
    // as the program starts it.
    concludiDesign(sheets::FineDesign::NuovoMix);
    panel::sfondo().show();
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
