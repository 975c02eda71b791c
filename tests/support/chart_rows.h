#pragma once
// The rows of a design's chart as stored, to compare one store with another.

#include <string>
#include <vector>

#include "platform/db/connection.h"

namespace testing_support {

// The rows of the chart of design `name` in a chart table (Grafico,
// MisceleSalvate), in their order, each value under its column, without
// the counter.
std::vector<std::string> chartRows(db::Connection& connection, const std::string& table, const std::string& name);

}  // namespace testing_support
