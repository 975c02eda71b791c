#include "wizard/navigation.h"

#include "platform/forms/application.h"
#include "rules/new_design.h"
#include "shell/design_state.h"
#include "wizard/form_stack.h"

namespace wizard {

void nuovoDesign() {
    rilasciaForm();
    shell::designState().azzeraDatiMix();
    rules::riordinadatiIniziali();
}

void indietro() {
    const std::string finestra = ritornaForm();
    if (finestra.empty()) return;
    // Opened anew even when it is the very window that pressed Back (one
    // shown again after its own answer was refused): its Load runs and the
    // Back handler's closing then finds the old instance already gone.
    if (forms::Window* aperta = forms::app().loaded(finestra)) aperta->unload();
    forms::form(finestra).show();
    auto& stato = shell::designState();
    stato.ACRiferimento = stato.ACRiferimentoPrec;
}

} // namespace wizard
