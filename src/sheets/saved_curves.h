#pragma once
// Printing the grading chart of a design and keeping it: the chart rows of
// table Grafico are shown in a chart window and, when it closes, may be
// stored under the design's name in MisceleSalvate. The name is nomeFile as
// it stands, as the chart rows are written under it: a design loaded under
// a stored name with blanks finds its own charts.

#include <string>

namespace sheets {

// Shows the chart rows of the design (nomeFile) in a new chart
// window; with no rows nothing is shown.
void richiamaGrafico();
// Shows the chart stored under the design's name (nomeFile) in a
// new chart window; false, and nothing shown, when none is stored.
bool mostraMiscelaSalvata();
// When the chart window closes: stores the chart, asking before replacing
// a stored one.
void SalvaCurve();
// Replaces the stored chart of that name by this program's chart rows of
// that name, in one transaction; without such rows the stored chart stays.
void CreaCurvaDB(const std::string& nome);

}  // namespace sheets
