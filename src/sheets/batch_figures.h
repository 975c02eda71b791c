#pragma once
// What the batch sheet takes from the design at work and the program's
// rules beyond its rows: the design's name, cement and water, the binder
// split by its addition, the admixtures with their kg and the dry mass of
// each aggregate.

#include <optional>
#include <vector>

#include "platform/basic/numbers.h"
#include "platform/reports/batch_rows.h"
#include "platform/reports/batch_sheet.h"
#include "session/design_state.h"

namespace sheets {

// The batch of the design as the sheet's rows hold it: the binder of the
// mix row split by the design's addition, the mix row's admixtures, and the
// dry mass of each aggregate row from its saturated surface-dry mass
// (masseSSA, in the order of the rows). Without rows, no binder and no
// admixtures.
reports::ProgettoImpasto progettoImpasto(const std::optional<reports::FoglioDosaggi>& foglio,
                                         const session::DesignState& stato,
                                         const std::vector<basic::Integer>& masseSSA);

}  // namespace sheets
