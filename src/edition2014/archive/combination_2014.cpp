#include "edition2014/archive/combination_2014.h"

#include "grading/aggregate_slots.h"
#include "grading/automatic_combination.h"
#include "grading/sieve_series.h"
#include "session/design_state.h"

namespace edition2014 {

void ricavaDatiFinali() {
    session::designState().TipoVagli = grading::serieUNIEN;
    // Shares of an earlier run must not give a volume to an aggregate that
    // no step of this run combined (with an unknown curve no step runs).
    grading::slotAggregati().quotaAggregati.fill(0);
    grading::ricavaDatiFinali();
}

}  // namespace edition2014
