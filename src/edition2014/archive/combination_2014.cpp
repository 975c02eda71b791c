#include "edition2014/archive/combination_2014.h"

#include "grading/automatic_combination.h"
#include "grading/sieve_series.h"
#include "session/aggregate_slots.h"
#include "session/connection.h"
#include "session/design_state.h"

namespace edition2014 {

void ricavaDatiFinali() {
    session::DesignState& s = session::designState();
    session::SlotAggregati& slot = session::slotAggregati();
    s.TipoVagli = grading::serieUNIEN;
    // Shares of an earlier run must not give a volume to an aggregate that
    // no step of this run combined (with an unknown curve no step runs).
    slot.quotaAggregati.fill(0);
    grading::ricavaDatiFinali(s, slot, session::cnn1());
}

}  // namespace edition2014
