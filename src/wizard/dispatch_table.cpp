#include "wizard/dispatch_table.h"

#include <array>

#include "wizard/navigation.h"
#include "wizard/setup_answers.h"

namespace wizard {

namespace {

// In the order the dispatcher tests them; the codes are distinct.
constexpr std::array codici{
    Codice{"0", "", nuovoDesign},
    Codice{"IND", "", indietro},

    // Work and curing set-up
    Codice{"2", "frmQuery2", risposta2},
    Codice{"3", "frmQuery3", risposta3},
    Codice{"3_V", "frmQuery3_v", risposta3V},
    Codice{"3_V_X", "frmQuery3_v_x", risposta3VX},
    Codice{"3_V_X_X", "frmQuery3_v_x_x", risposta3VXX},
    Codice{"3_5", "frmQuery3_5", Caso3_5},
};

} // namespace

std::span<const Codice> tabellaCodici() { return codici; }

} // namespace wizard
