#pragma once
// Keeping the grading chart of a design: the chart rows of table Grafico
// stored under the design's name in MisceleSalvate.

#include <string>

#include "platform/db/connection.h"

namespace sheets {

// Replaces the stored chart of that name by the chart rows of that name on
// the connection (this program's, on the design connection), in one
// transaction; without such rows the stored chart stays.
void CreaCurvaDB(db::Connection& connection, const std::string& nome);

}  // namespace sheets
