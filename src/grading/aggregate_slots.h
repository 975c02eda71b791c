#pragma once
// The aggregates of the slots (session/aggregate_slots.h): their archive
// figures, loaded into the slots and sorted, and their masses.

#include <array>
#include <span>
#include <vector>

#include "grading/stored_aggregate.h"
#include "platform/basic/numbers.h"
#include "session/aggregate_slots.h"

namespace grading {

// Loads slots 0..n-1 from the archive's figures of their aggregates, one
// row a slot in slot order, as the archive checked them for the design
// (storage::ArchivioAggregati::delProgetto).
void caricaSlot(session::SlotAggregati& slot, std::span<const AggregatoInArchivio> aggregati);
// Fills ordineAggregati, finest first, from the Dmax and fineness modulus
// of slots 0..n-1.
void ordinaVettori(session::SlotAggregati& slot, int n);

// Each aggregate's saturated surface-dry mass per cubic metre, by slot, the
// same on the chart, the sheets and the batch sheet: its weight percentage
// of qtAggregato, rounded half up, the masses of the first n positions
// adding up to qtAggregato (to their percentages' share of it) by the
// largest remainders.
std::array<basic::Integer, 8> masseSSA(const session::SlotAggregati& slot, int n, basic::Integer qtAggregato);
// The same masses in the order the sheets list them (ordineAggregati).
std::vector<basic::Integer> masseSSAInOrdine(const session::SlotAggregati& slot, int n, basic::Integer qtAggregato);

// The volume percentage of each aggregate, by slot, of a combination given
// by weight (pesi: the weight percentage of each of the first n positions):
// each weight over its density as a share of their sum, whole and adding
// up to 100 by the largest remainders as the weight percentages do. An
// aggregate without a density has no volume; all are 0 when the volumes
// add up to none.
std::array<basic::Integer, 8> percentualiVolumeDaPeso(const session::SlotAggregati& slot, int n,
                                                      const std::vector<double>& pesi);

}  // namespace grading
