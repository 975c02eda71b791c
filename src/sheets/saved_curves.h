#pragma once
// Showing the grading chart of a design in a chart window: its chart rows
// of table Grafico, or the chart stored under its name (curve_storage.h).

namespace sheets {

// Shows the chart rows of the design (nomeFile, trimmed) in a new chart
// window; with no rows nothing is shown.
void richiamaGrafico();
// Shows the chart stored under the design's name (nomeFile, trimmed) in a
// new chart window; false, and nothing shown, when none is stored.
bool mostraMiscelaSalvata();

}  // namespace sheets
