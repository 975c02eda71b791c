#pragma once
// The two sieve-analysis sheets of the aggregate archive.

namespace aggregates {

// Registers frmInserAggregati (UNI EN) and frmInserAggregati2 (ASTM).
void registerAggregateSheets();

}  // namespace aggregates
