#pragma once
// The summary sheet of a design, laid out as a design report: one page per
// row of table `stampa`, every figure with its unit.

#include "platform/db/recordset.h"
#include "platform/reports/document.h"
#include "platform/reports/sheet_rules.h"

namespace reports {

// The rows the sheet prints, in the order they were written.
inline constexpr const char* kQueryStampa = "SELECT * FROM stampa ORDER BY ID";

Document summarySheet(db::Recordset rows, const RegoleFogli& regole);

}  // namespace reports
