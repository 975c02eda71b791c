#pragma once
// The automatic combination of the chosen aggregates against the design's
// ideal curve: slots loaded and sorted, combined two at a time, volume and
// weight percentages derived.

#include <optional>
#include <span>
#include <string>

#include "grading/combination_step.h"
#include "grading/stored_aggregate.h"
#include "platform/basic/numbers.h"
#include "session/aggregate_slots.h"
#include "session/design_state.h"

namespace grading {

// The Bolomey constant A by consistency class and aggregate type.
basic::Integer costanteBolomey(basic::Integer slumpGet, const std::string& Aggregato);
// The ideal curve the design asks for (grafico "Fuller", "Bolomey" or
// "Cubica", exact text); none for any other text.
std::optional<CurvaIdeale> curvaDelDesign(const session::DesignState& state);

// The combination of the design's aggregates, given by the archive's
// figures of the codes in the slots' codiciAggregati, in slot order: the
// slots as the combination leaves them, for the caller to keep and to
// work the chart rows out from (righeGrafico).
session::SlotAggregati combinazioneAutomatica(const session::DesignState& state, session::SlotAggregati slot,
                                              std::span<const AggregatoInArchivio> aggregati);

}  // namespace grading
