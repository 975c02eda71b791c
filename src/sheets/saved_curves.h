#pragma once
// The grading chart stored under a design's name (curve_storage.h), read
// back to be shown. A design's charts go under its name as it stands, as
// the chart rows are written under it: a design loaded under a stored name
// with blanks finds its own charts.

#include <string>

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace sheets {

// The chart stored under that name, in the order a chart reads it; no rows
// when none is stored.
db::Recordset miscelaSalvata(db::Connection& connection, const std::string& nome);

}  // namespace sheets
