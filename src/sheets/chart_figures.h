#pragma once
// What the program gives a grading chart beyond its rows: the sieves of its
// series, whether the binder holds a mineral addition, and the name of each
// aggregate the rows list.

#include <map>
#include <string>

#include "platform/basic/numbers.h"
#include "platform/db/recordset.h"
#include "platform/reports/grading_chart.h"

namespace sheets {

// Aggregate names by code.
using NomiAggregati = std::map<std::string, std::string>;

// The TipoVagli of a chart's series: ASTM, or UNI EN.
basic::Integer tipoVagliDelGrafico(reports::SieveSeries series);

// The chart of the rows in that series, for a binder of the addition
// CenereOFumo, each aggregate named as `nomi` names its code, without the
// blanks around (the rows are read through, left at their end).
reports::DatiGrafico datiGrafico(db::Recordset& rows, reports::SieveSeries series, basic::Integer CenereOFumo,
                                 const NomiAggregati& nomi);

}  // namespace sheets
