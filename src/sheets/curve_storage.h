#pragma once
// Keeping the grading chart of a design: when its chart window closes, the
// chart rows of table Grafico may be stored under the design's name in
// MisceleSalvate.

#include <string>

namespace sheets {

// When the chart window closes: stores the chart, asking before replacing
// a stored one.
void SalvaCurve();
// Replaces the stored chart of that name by this program's chart rows of
// that name, in one transaction; without such rows the stored chart stays.
void CreaCurvaDB(const std::string& nome);

}  // namespace sheets
