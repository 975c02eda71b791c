#pragma once
// The stored chart of the earlier edition, shown when its summary sheet
// closes with the aggregate details wanted. Its one sieve series is drawn
// by the chart of the UNI sieves ("curva") under its own name; the chart of
// the design at work is the current edition's launcher
// (sheets::richiamaGrafico), which draws every chart of this edition on
// that series.

#include "sheets/report_windows.h"

namespace edition2014 {

// The chart stored under the design's name (nomeFile, trimmed), whatever
// the name ("momentaneo" too); the curve question when there is none.
void richiamaMiscela();

// The summary sheet, whose closing goes on to the stored chart.
class frmStampaVapore : public sheets::frmStampaVapore {
public:
    void onUnload() override;
};

}  // namespace edition2014
