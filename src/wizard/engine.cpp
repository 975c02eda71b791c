#include "wizard/engine.h"

#include "wizard/dispatch_table.h"
#include "wizard/step_undo.h"

namespace wizard {

void avviaMotore() {
    registraCodiciMotore();
    installaAnnullamento();
}

}  // namespace wizard
