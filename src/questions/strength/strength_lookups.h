#pragma once
// The reference look-ups of the strength answers, each on the design
// connection with its values bound; a missing row or an empty field stops
// the answer with a message naming the table and the key.

#include <optional>

#include "platform/basic/numbers.h"

namespace questions {

// The steam cycle's percentages of the 28-day strength (table vapCemento,
// keyed by convCemento and the three cycle codes). A percentage of 0 or
// less is reported as missing: the strength answers divide by it.
struct PercentualiVapore {
    basic::Integer h18, gg1, gg3, gg7, gg28;
};
PercentualiVapore percentualiVapore();

// The percentage that the band tempScassero gives at the removal age
// ggScassero (gg1, gg3 or gg7); nullopt for any other age.
std::optional<basic::Integer> percentualeScassero();

}  // namespace questions
