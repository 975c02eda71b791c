#include "questions/completion/design_aggregates.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/basic/numbers.h"
#include "session/aggregate_slots.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "storage/aggregate_archive.h"

namespace questions {

namespace {

// Another program changed the row: nothing is wrong with this one, and the
// text says what to do.
class AggregatoCambiato : public basic::RuntimeError {
public:
    using basic::RuntimeError::RuntimeError;
    bool diceCosaFare() const override { return true; }
    bool eUnaSituazione() const override { return true; }
};

}  // namespace

std::vector<grading::AggregatoInArchivio> aggregatiDelProgetto(const ArchivioEdizione& archivio, PassoAggregati passo) {
    const session::DesignState& s = session::designState();
    const auto& codici = session::slotAggregati().codiciAggregati;
    const auto n = static_cast<std::size_t>(std::clamp<int>(s.numeroDiAggregati, 0, 6));
    std::vector<grading::AggregatoInArchivio> aggregati;
    aggregati.reserve(n);
    for (storage::AggregatoPerProgetto& esito :
         storage::ArchivioAggregati(session::cnn1()).delProgetto(std::span(codici).first(n), s.TipoVagli)) {
        if (esito.idoneita != storage::Idoneita::Usabile)
            throw AggregatoCambiato(rifiutoAggregatoCambiato(esito, archivio, passo));
        aggregati.push_back(std::move(esito.aggregato));
    }
    return aggregati;
}

}  // namespace questions
