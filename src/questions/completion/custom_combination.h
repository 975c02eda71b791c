#pragma once
// frmQuery30, the custom combination: the user gives the weight percentage
// of each aggregate; when they add up to 100 the dispatcher (window code
// "30") calls graficoPersonalizzato, which grades the mixture against the
// ideal curve of the last automatic combination and shows its chart.

#include "questions/completion/aggregate_refusals.h"

namespace questions {

inline constexpr const char* nomeFormPersonalizza = "frmQuery30";

// Answer "3" of the after-mix menu: shows the sheet with the batch and each
// aggregate's weight percentage of the last combination, with the rows as
// the edition knows the archive.
void creaFrmPersonalizza(const ArchivioEdizione& archivio);

// Code "30": the typed percentages become percPeso (whole, adding up to
// 100 by the largest decimals) and, with the densities, percVolume; column
// 7 takes the combined grading of the typed ones, the chart rows are
// rewritten and the chart is shown.
// Does nothing while FormResponse is "0".
void graficoPersonalizzato();

}  // namespace questions
