#pragma once
// The row of table aggregati that a sieve-analysis sheet stands for, as the
// sheet reads it: the row, or why there is none.

#include <optional>
#include <string>

#include "storage/aggregate_archive.h"

namespace aggregates {

using storage::RecordAggregato;

// Either the row, or the message that names the value that is no number
// or is out of its limits.
struct LetturaScheda {
    std::optional<RecordAggregato> record;
    std::string errore;
};

}  // namespace aggregates
