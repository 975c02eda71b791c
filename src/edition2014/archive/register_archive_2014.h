#pragma once
// The earlier edition's aggregate archive: its sheet, list and picker,
// registered over the current edition's windows of the same names.

namespace edition2014 {

// frmInserAggregati (20 sieves), frmElencoAggregati (every code) and
// frmElencoAggregatiSel (every record).
void registraArchivio2014();

}  // namespace edition2014
