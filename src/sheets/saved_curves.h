#pragma once
// Showing the grading chart of a design in a chart window: its chart rows
// of table Grafico, or the chart stored under its name (curve_storage.h).
// The name is nomeFile as it stands, as the chart rows are written under
// it: a design loaded under a stored name with blanks finds its own charts.

namespace sheets {

// Shows the chart rows of the design (nomeFile) in a new chart
// window; with no rows nothing is shown.
void richiamaGrafico();
// Shows the chart stored under the design's name (nomeFile) in a
// new chart window; false, and nothing shown, when none is stored.
bool mostraMiscelaSalvata();

}  // namespace sheets
