#include "wizard/dispatcher.h"

#include "platform/forms/application.h"
#include "session/design_state.h"
#include "session/question_names.h"
#include "wizard/dispatch_table.h"

namespace wizard {

void formShell() {
    const Codice* voce = cercaCodice(session::designState().TabForm);
    if (!voce || !voce->gestore) return;
    if (voce->ritira) prologo(session::nomeDomanda(voce->codice));
    voce->gestore();
}

void prologo(const std::string& finestra) {
    caricaForm(finestra);
    if (forms::Window* w = forms::app().loaded(finestra)) w->unload();
    disallocaForm();
}

}  // namespace wizard
