#include "edition2014/archive/combination_2014.h"

#include <utility>

#include "grading/automatic_combination.h"
#include "grading/chart_rows.h"
#include "grading/sieve_series.h"
#include "session/aggregate_slots.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "storage/chart_table.h"

namespace edition2014 {

void ricavaDatiFinali(std::span<const grading::AggregatoInArchivio> aggregati) {
    session::DesignState& s = session::designState();
    session::SlotAggregati& slot = session::slotAggregati();
    s.TipoVagli = grading::serieUNIEN;
    // Shares of an earlier run must not give a volume to an aggregate that
    // no step of this run combined (with an unknown curve no step runs).
    session::SlotAggregati daCombinare = slot;
    daCombinare.quotaAggregati.fill(0);
    slot = grading::combinazioneAutomatica(s, std::move(daCombinare), aggregati);
    storage::TabellaGrafico(session::cnn1())
        .scrivi(s.nomeFile, grading::righeGrafico(s, slot, grading::Combinazione::Automatica));
}

}  // namespace edition2014
