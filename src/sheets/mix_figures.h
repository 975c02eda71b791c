#pragma once
// What the summary sheet and the batch sheet alike print beyond their rows,
// as the program's rules work it out: the day, the binder split by its
// addition, and the admixtures with their kg.

#include <vector>

#include "platform/basic/numbers.h"
#include "platform/reports/admixture_rows.h"
#include "platform/reports/sheet_figures.h"

namespace sheets {

// Today, as the sheets print it.
reports::DatiFogli datiFogli();

// A binder of qtCemento kg as cement and the addition CenereOFumo.
reports::Legante legante(double qtCemento, basic::Integer CenereOFumo);

// The admixtures of a mix, each one dosed weighed on the cemento kg of
// cement.
std::vector<reports::Additivo> additivi(const reports::AdditiviMix& mix, double cemento);

}  // namespace sheets
