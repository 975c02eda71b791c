#pragma once
// The store that closing the chart of the design at work makes: its chart
// kept under the design's name, asking before replacing a stored one.

#include <string>

#include "platform/db/connection.h"

namespace sheets {

// Stores the chart rows of the name (this program's rows of Grafico, on
// `connection`) as the chart stored under it, in one write; when a chart
// is stored under the name, asks first and stores only on Yes. Without
// rows under the name the stored chart stays.
void SalvaCurve(db::Connection& connection, const std::string& nome);

}  // namespace sheets
