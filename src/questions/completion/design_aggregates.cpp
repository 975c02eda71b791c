#include "questions/completion/design_aggregates.h"

#include <algorithm>
#include <span>

#include "session/aggregate_slots.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "storage/aggregate_archive.h"

namespace questions {

std::vector<grading::AggregatoInArchivio> aggregatiDelProgetto() {
    const session::DesignState& s = session::designState();
    const auto& codici = session::slotAggregati().codiciAggregati;
    const auto n = static_cast<std::size_t>(std::clamp<int>(s.numeroDiAggregati, 0, 6));
    return storage::ArchivioAggregati(session::cnn1()).delProgetto(std::span(codici).first(n), s.TipoVagli);
}

}  // namespace questions
