#pragma once
// The summary sheet of a design, laid out as a design report: one page per
// row of table `stampa`, every figure with its unit.

#include <vector>

#include "platform/db/recordset.h"
#include "platform/reports/document.h"
#include "platform/reports/sheet_figures.h"

namespace reports {

// The rows the sheet prints, in the order they were written.
inline constexpr const char* kQueryStampa = "SELECT * FROM stampa ORDER BY ID";

// What the program's rules give one row: its binder (cemento) split by its
// addition (tipoCenere), and the limits of its exposure class under its
// standard (none without a class).
struct CifreRiepilogo {
    Legante legante;
    LimitiClasse limiti;
};

// One page per row; cifre holds the figures of each row, in the same order.
Document summarySheet(db::Recordset rows, const DatiFogli& dati, const std::vector<CifreRiepilogo>& cifre);

}  // namespace reports
