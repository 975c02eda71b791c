#include "wizard/dispatcher.h"

#include "platform/forms/application.h"
#include "shell/design_state.h"
#include "wizard/dispatch_table.h"

namespace wizard {

void formShell() {
    const Codice* voce = cercaCodice(shell::designState().TabForm);
    if (!voce || !voce->gestore) return;
    if (!voce->finestra.empty()) prologo(std::string(voce->finestra));
    voce->gestore();
}

void prologo(const std::string& finestra) {
    caricaForm(finestra);
    if (forms::Window* w = forms::app().loaded(finestra)) w->unload();
    disallocaForm();
}

} // namespace wizard
