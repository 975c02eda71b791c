#pragma once
// The mixing water of the earlier edition: the acquaSlumpDmax row of the
// design's exact maximum size, and the quantities of one cubic metre
// recomputed from it whenever an answer changes them.

#include "platform/basic/numbers.h"
#include "platform/db/recordset.h"
#include "rules/reference_lookup.h"

namespace edition2014 {

// The water row whose Dmax equals dMax, on the design connection; a size
// without a row is a run-time error naming it.
db::Recordset rigaAcqua(double dMax, rules::Chiave& chiave);

// Slump at mixing: the slump at placing plus the transport loss that the
// retarder leaves, to the nearest whole cm (halves to even).
basic::Integer slumpMiscelazioneArrotondato(basic::Integer slumpCent, basic::Integer perdLavSlump,
                                            basic::Integer valRidPRitardante);

// qtAcqua, ariaIntIng, qtCemento, qtLitAggregato and qtAggregato, shown on
// the summary panel with the binder split.
void ricalcolaSfondoACA();

}  // namespace edition2014
