#pragma once
// The summary sheet of a design: one page per row of table `stampa`.

#include "platform/db/recordset.h"
#include "platform/reports/document.h"

namespace reports {

// The rows the sheet prints, in the order they were written.
inline constexpr const char* kQueryStampa = "SELECT * FROM stampa ORDER BY ID";

Document summarySheet(db::Recordset rows);

} // namespace reports
