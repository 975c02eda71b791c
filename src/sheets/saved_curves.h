#pragma once
// The grading chart of the design at work read back to be shown: its chart
// rows of table Grafico. A design's charts go under its name as it stands,
// as the chart rows are written under it: a design loaded under a stored
// name with blanks finds its own charts.

#include <string>

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace sheets {

// The chart rows of that name, in the order a chart reads them.
db::Recordset righeGrafico(db::Connection& connection, const std::string& nome);

}  // namespace sheets
