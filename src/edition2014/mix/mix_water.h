#pragma once
// The mixing water of the earlier edition: the acquaSlumpDmax row of the
// design's exact maximum size, and the quantities of one cubic metre
// worked out from it whenever an answer changes them.

#include "platform/basic/numbers.h"
#include "platform/db/recordset.h"
#include "rules/mix_quantities.h"
#include "rules/reference_lookup.h"
#include "session/design_state.h"

namespace edition2014 {

// The water row whose Dmax equals dMax; a size without a row is a run-time
// error naming it.
db::Recordset rigaAcqua(const rules::TabelleRiferimento& tabelle, double dMax, rules::Chiave& chiave);

// Slump at mixing: the slump at placing plus the transport loss that the
// retarder leaves, to the nearest whole cm (halves to even).
basic::Integer slumpMiscelazioneArrotondato(basic::Integer slumpCent, basic::Integer perdLavSlump,
                                            basic::Integer valRidPRitardante);

// qtAcqua, ariaIntIng, qtCemento, qtLitAggregato and qtAggregato at the
// ratio ac.
rules::Quantita ricalcolaSfondoACA(const rules::TabelleRiferimento& tabelle, const session::DesignState& stato,
                                   double ac);

}  // namespace edition2014
