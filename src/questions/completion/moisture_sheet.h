#pragma once
// frmQuery29, the moisture-correction sheet: the batch per cubic metre with
// each aggregate's saturated surface-dry mass and absorption, and a box for
// the moisture measured on site. Its Conferma hands over to the dispatcher
// (window code "29"), which reads the boxes and writes the batch sheet.

#include <optional>
#include <string>

#include "platform/basic/numbers.h"
#include "questions/completion/aggregate_refusals.h"

namespace questions {

inline constexpr const char* nomeFormUmidita = "frmQuery29";

// Answer "4" of the after-mix menu: shows the sheet and fills rows 1..n in
// the order of ordineAggregati, with the rows as the edition knows the
// archive; qtAggregatoUmiditaTot = the sum of the rounded row masses.
void creaFrmUmidita(const ArchivioEdizione& archivio);

// The text of the moisture box (txtUmiditaMod) of row r, 0-based, as
// typed; "" when the sheet is not open.
std::string testoUmidita(int riga);

// The mass of an aggregate as it is on site: m x ((100 + u) / (100 +
// assorbimento)), rounded halves to even; nothing when it leaves the 16-bit
// range (a moisture no aggregate holds).
std::optional<basic::Integer> massaTalQuale(basic::Integer m, double umidita, double assorbimento);

}  // namespace questions
