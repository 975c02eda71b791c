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

std::span<const std::string> codiciDelProgetto() {
    const auto n = static_cast<std::size_t>(std::clamp<int>(session::designState().numeroDiAggregati, 0, 6));
    return std::span(session::slotAggregati().codiciAggregati).first(n);
}

std::vector<grading::AggregatoInArchivio> aggregatiDelProgetto(const ArchivioEdizione& archivio, PassoAggregati passo) {
    const std::span<const std::string> codici = codiciDelProgetto();
    std::vector<grading::AggregatoInArchivio> aggregati;
    aggregati.reserve(codici.size());
    for (storage::AggregatoPerProgetto& esito :
         storage::ArchivioAggregati(session::cnn1()).delProgetto(codici, session::designState().TipoVagli)) {
        if (esito.idoneita != storage::Idoneita::Usabile)
            throw AggregatoCambiato(rifiutoAggregatoCambiato(esito, archivio, passo));
        aggregati.push_back(std::move(esito.aggregato));
    }
    return aggregati;
}

}  // namespace questions
