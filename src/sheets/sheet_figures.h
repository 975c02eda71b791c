#pragma once
// What the program's rules give the sheets beyond the rows they print: the
// day, the cylinder factor and the admixture products; the binder split and
// the exposure class's limits of each summary row; the binder of the batch;
// the names of a chart's aggregates.

#include <map>
#include <string>
#include <vector>

#include "platform/basic/numbers.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/reports/sheet_figures.h"
#include "platform/reports/summary_sheet.h"

namespace sheets {

reports::DatiFogli datiFogli();

// The figures of each row of stampa, in their order.
std::vector<reports::CifreRiepilogo> cifreRiepilogo(db::Recordset& rows);

// The binder of the mix row of dosaggi split by the design's addition.
reports::Legante leganteImpasto(db::Recordset& rows, basic::Integer CenereOFumo);

// The archive's name of each of the aggregate codes that the archive holds,
// read on the connection.
std::map<std::string, std::string> nomiAggregati(const std::vector<std::string>& codici, db::Connection& connection);

}  // namespace sheets
