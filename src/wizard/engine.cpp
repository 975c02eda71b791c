#include "wizard/engine.h"

#include "session/session.h"
#include "wizard/dispatch_table.h"
#include "wizard/step_undo.h"

namespace wizard {

namespace {

Partenza& partenzaInVigore() { return session::Session::current().parte<Partenza>(); }

}  // namespace

void avviaMotore(Partenza partenza) {
    partenzaInVigore() = std::move(partenza);
    registraCodiciMotore();
    installaAnnullamento();
}

const Partenza& partenza() { return partenzaInVigore(); }

}  // namespace wizard
