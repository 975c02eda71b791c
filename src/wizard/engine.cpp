#include "wizard/engine.h"

#include <array>
#include <utility>

#include "wizard/dispatch_table.h"
#include "wizard/navigation.h"
#include "wizard/step_undo.h"

namespace wizard {

namespace {

// "0" starts a design and "IND" is the Back button; they are no windows.
constexpr std::array codiciMotore{
    Codice{"0", nuovoDesign, false},
    Codice{"IND", indietro, false},
};

}  // namespace

void avviaMotore(Partenza partenza) {
    fissaPartenza(std::move(partenza));
    registraCodici(codiciMotore);
    installaAnnullamento();
}

}  // namespace wizard
