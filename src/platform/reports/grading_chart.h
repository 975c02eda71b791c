#pragma once
// The grading chart of a design from its chart rows (table `Grafico`, or
// their stored copies in `MisceleSalvate`) read in the order Ordine, ID:
// the header with water, cement and aggregate, the detail of the
// aggregates, the ideal and the combined curve on a logarithmic sieve axis
// and the table of the sieves.

#include "platform/db/recordset.h"
#include "platform/reports/document.h"

namespace reports {

// "curva" draws the UNI EN series, "curva2" the ASTM series.
enum class SieveSeries { UniEn, Astm };

const char* reportName(SieveSeries series);

Document gradingChart(db::Recordset rows, SieveSeries series);

} // namespace reports
