#pragma once
// The windows of the aggregate archive list.

namespace aggregates {

// Registers frmElencoAggregati (the archive list) and frmElencoAggregatiSel
// (the wizard's aggregate picker).
void registerAggregateList();

}  // namespace aggregates
