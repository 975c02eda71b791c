#pragma once
// What the program's rules give each row of the summary sheet beyond its
// fields: the binder split, the exposure class's limits, the kind of
// specimens, the admixtures with their kg, the mean strengths in time and
// the classes not reached.

#include <vector>

#include "platform/db/recordset.h"
#include "platform/reports/summary_sheet.h"

namespace sheets {

// The figures of each row of stampa, in their order (the rows are read
// through, left at their end).
std::vector<reports::CifreRiepilogo> cifreRiepilogo(db::Recordset& rows);

}  // namespace sheets
