#pragma once
// The grading chart of a design from its chart rows (table `Grafico`, or
// their stored copies in `MisceleSalvate`) read in the order Ordine, ID:
// the header with water, binder and aggregates, the detail of the
// aggregates, the ideal and the combined curve on a logarithmic sieve axis
// and the table of the sieves with it on one sheet. The sieve axis ends at
// the first sieve of the series above the maximum size of the mix.

#include <map>
#include <string>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/reports/document.h"

namespace reports {

// The sieve series a chart draws: the UNI EN series, the ASTM series, and
// the earlier edition's own series of 20 UNI sieves (160 to 0.075 mm).
enum class SieveSeries { UniEn, Astm, Uni };

// What the chart takes from the program beyond its rows.
struct DatiGrafico {
    std::vector<double> vagli;  // the sieves of the series, mm; none: the axis spans the whole series
    bool conAggiunta = false;   // the binder holds a mineral addition: the ratio is water/binder
    // The name of each aggregate of codiciAggregati that has one.
    std::map<std::string, std::string> nomiAggregati;
};

// The codes of the aggregates the detail of the rows lists, in its order
// and as the rows hold them (the rows are read through, left at their end).
std::vector<std::string> codiciAggregati(db::Recordset& rows);

Document gradingChart(db::Recordset rows, SieveSeries series, const DatiGrafico& dati);

}  // namespace reports
