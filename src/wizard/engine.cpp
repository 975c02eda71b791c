#include "wizard/engine.h"

#include "rules/wizard_windows.h"
#include "wizard/dispatch_table.h"
#include "wizard/dispatcher.h"
#include "wizard/step_undo.h"

namespace wizard {

void avviaMotore() {
    registraCodiciMotore();
    rules::impostaRitiro(prologo);
    installaAnnullamento();
}

}  // namespace wizard
