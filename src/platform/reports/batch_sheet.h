#pragma once
// The batch sheet corrected for the moisture of the aggregates, from the
// rows of table `dosaggi`: a title row, a mix row, a header row, one row
// per aggregate and a total row, told apart by the fields they fill.

#include "platform/db/recordset.h"
#include "platform/reports/document.h"

namespace reports {

inline constexpr const char* kQueryDosaggi = "SELECT * FROM dosaggi ORDER BY ID";

Document batchSheet(db::Recordset rows);

} // namespace reports
