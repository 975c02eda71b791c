#pragma once
// A stored aggregate copied back into its sieve-analysis sheet, as it was
// entered: the columns of its entry mode shown and locked, the typed column
// in the window background, the computed ones in the button face. Only the
// absorption and the density stay open for change.

#include <string>

#include "platform/basic/numbers.h"
#include "platform/db/recordset.h"
#include "platform/forms/window.h"

namespace aggregates {

class SchedaAnalisi;

// Writes the current row of `record` (a row of aggregati) into the open
// sheet, reaching its controls by name. A stored entry mode other than 1, 2
// or 3 leaves the rows as the sheet opened; sieves without figures in the
// row are left empty for the user to enter (completaVagliVuoti).
void caricaScheda(SchedaAnalisi& scheda, const db::Recordset& record);

// Modifica Consulta of an archive list: the sheet `nomeScheda` opened over
// the list, which stays disabled behind it, with the stored aggregate
// `codice` of the series `tipoVaglio` loaded. No code selected, or one no
// longer stored on that series, says so.
void consultaAggregato(forms::Window& lista, const std::string& nomeScheda, basic::Integer tipoVaglio,
                       const std::string& codice);

}  // namespace aggregates
