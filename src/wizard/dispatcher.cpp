#include "wizard/dispatcher.h"

#include "platform/forms/application.h"
#include "shell/design_state.h"
#include "wizard/dispatch_table.h"

namespace wizard {

void formShell() {
    const std::string codice = shell::designState().TabForm;
    for (const Codice& voce : tabellaCodici()) {
        if (voce.codice != codice) continue;
        if (!voce.finestra.empty()) prologo(std::string(voce.finestra));
        voce.gestore();
        return;
    }
}

void prologo(const std::string& finestra) {
    caricaForm(finestra);
    if (forms::Window* w = forms::app().loaded(finestra)) w->unload();
    disallocaForm();
}

} // namespace wizard
