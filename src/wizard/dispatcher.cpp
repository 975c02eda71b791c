/*
 * Runs the handler for the code in TabForm, first retiring the answering window through the form
 * stack when the entry asks.
 */
#include "wizard/dispatcher.h"

#include <string>

#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "session/design_state.h"
#include "wizard/dispatch_table.h"

namespace wizard {

void formShell() {
    const Codice* voce = cercaCodice(session::designState().TabForm);
    if (!voce || !voce->gestore) return;
    if (voce->ritira) {
        const std::string* finestra = finestraDelCodice(voce->codice);
        // A retiring code without a window throws before its handler runs.
        if (!finestra) throw basic::RuntimeError("nessuna finestra per il codice " + std::string(voce->codice));
        prologo(*finestra);
    }
    voce->gestore();
}

void prologo(const std::string& finestra) {
    // The window is pushed while still loaded, so its entry can take the design as the window
    // showed it.
    caricaForm(finestra);
    if (forms::Window* w = forms::app().loaded(finestra)) w->unload();
    disallocaForm();
}

}  // namespace wizard
