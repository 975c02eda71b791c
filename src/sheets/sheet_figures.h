#pragma once
// What the program's rules give the sheets beyond the rows they print: the
// day; the binder split, the exposure class's limits, the kind of
// specimens, the admixtures with their kg, the mean strengths in time and
// the classes not reached of each summary row; the binder, admixtures and
// dry masses of the batch; the names of a chart's aggregates.

#include <map>
#include <string>
#include <vector>

#include "platform/basic/numbers.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/reports/batch_sheet.h"
#include "platform/reports/sheet_figures.h"
#include "platform/reports/summary_sheet.h"
#include "session/design_state.h"

namespace sheets {

reports::DatiFogli datiFogli();

// The figures of each row of stampa, in their order.
std::vector<reports::CifreRiepilogo> cifreRiepilogo(db::Recordset& rows);

// The batch of the design at work as the rows of dosaggi hold it: the
// binder of the mix row split by the design's addition, the mix row's
// admixtures, and the dry mass of each aggregate row from its saturated
// surface-dry mass (masseSSA, in the order of the rows).
reports::ProgettoImpasto progettoImpasto(db::Recordset& rows, const session::DesignState& stato,
                                         const std::vector<basic::Integer>& masseSSA);

// The archive's name of each of the aggregate codes that the archive holds,
// read on the connection.
std::map<std::string, std::string> nomiAggregati(const std::vector<std::string>& codici, db::Connection& connection);

}  // namespace sheets
