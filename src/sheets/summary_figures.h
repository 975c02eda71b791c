#pragma once
// What the program's rules give each row of the summary sheet beyond its
// fields: the binder split, the exposure class's limits, the kind of
// specimens, the admixtures with their kg, the mean strengths in time and
// the classes not reached.

#include <vector>

#include "platform/reports/summary_row.h"
#include "platform/reports/summary_sheet.h"

namespace sheets {

// The figures of each row, in their order.
std::vector<reports::CifreRiepilogo> cifreRiepilogo(const std::vector<reports::RigaRiepilogo>& righe);

}  // namespace sheets
