#pragma once
// What the two after-mix sheets share: one row per aggregate, in the order
// of ordineAggregati, with code, name, saturated surface-dry mass, a fourth
// column of their own, the unit and a box; rows beyond the number of
// aggregates stay hidden.

#include <functional>
#include <span>
#include <string>

#include "grading/stored_aggregate.h"
#include "platform/basic/numbers.h"
#include "platform/forms/window.h"
#include "session/aggregate_slots.h"
#include "session/design_state.h"

namespace questions {

// The controls of row r (0-based) of a sheet, found by the name of each
// family followed by r + 1.
struct RigaScheda {
    forms::Control* codice;
    forms::Control* nome;
    forms::Control* massa;
    forms::Control* colonna;  // absorption (moisture sheet) or ideal % (custom sheet)
    forms::Control* unita;
    forms::Control* casella;
};

struct FamiglieScheda {
    const char* colonna;  // "lblUmAggregato" or "lblDoAggregato"
    const char* casella;  // "txtUmiditaMod" or "txtPercMod"
};

inline constexpr int righeScheda = 6;

RigaScheda rigaScheda(forms::Window& scheda, const FamiglieScheda& famiglie, int riga);

// Shows the sheet and fills it for the design's aggregates, given by the
// archive's figures in slot order (read before anything is shown, so a
// code the archive refuses leaves no half-filled sheet); the fourth column
// of row r shows colonna(aggregate, slot). Returns the sum of the shown
// masses (the design's qtAggregatoUmiditaTot).
using ColonnaScheda = std::function<std::string(const grading::AggregatoInArchivio& aggregato, std::size_t slot)>;
basic::Integer riempiScheda(const std::string& nomeScheda, const FamiglieScheda& famiglie, const ColonnaScheda& colonna,
                            const session::DesignState& state, const session::SlotAggregati& slot,
                            std::span<const grading::AggregatoInArchivio> aggregati);

}  // namespace questions
