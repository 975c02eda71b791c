#include "wizard/navigation.h"

#include "platform/forms/application.h"
#include "rules/new_design.h"
#include "rules/summary_panel.h"
#include "shell/design_state.h"
#include "shell/report_windows.h"
#include "wizard/form_stack.h"

namespace wizard {

void nuovoDesign() {
    // A fresh start for what the user sees: the report viewers of the
    // earlier design close first, with what their closing does for it,
    // then every window of that design, and the summary panel opens again
    // as the program starts it.
    shell::chiudiStampe();
    chiudiFinestreDesign();
    rules::sfondo().show();
    rilasciaForm();
    shell::designState().azzeraDatiMix();
    rules::riordinadatiIniziali();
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
