#pragma once
// What the program gives a grading chart beyond its rows: the sieves of its
// series, whether the binder holds a mineral addition, and the archive's
// name of each aggregate the rows list.

#include "platform/basic/numbers.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/reports/grading_chart.h"

namespace sheets {

// The chart of the rows in that series, for a binder of the addition
// CenereOFumo; the names read on the connection (the rows are read
// through, left at their end).
reports::DatiGrafico datiGrafico(db::Recordset& rows, reports::SieveSeries series, basic::Integer CenereOFumo,
                                 db::Connection& connection);

}  // namespace sheets
