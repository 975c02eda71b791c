/*
 * Reads the design's aggregate rows afresh and checks them as the codes question would.
 * elencoDelProgetto fetches all codes together on the edition's series, noting the first refused
 * row and whether any row has the mix's maximum size; aggregatiDelProgetto turns either failure
 * into a Situazione for the steps after the codes question.
 */
#include "questions/completion/design_aggregates.h"

#include <algorithm>
#include <span>
#include <utility>

#include "grading/sieve_series.h"
#include "session/aggregate_slots.h"
#include "session/connection.h"
#include "session/design_state.h"
#include "storage/aggregate_archive.h"

namespace questions {

std::span<const std::string> codiciDelProgetto() {
    // Clamped so the span never exceeds the six code slots; a count of 0 or less gives an empty
    // list.
    const auto n = static_cast<std::size_t>(std::clamp<int>(session::designState().numeroDiAggregati, 0, 6));
    return std::span(session::slotAggregati().codiciAggregati).first(n);
}

basic::Integer serieDeiCodici(const ArchivioEdizione& archivio) {
    return archivio.serieDelProgetto ? session::designState().TipoVagli : grading::serieUNIEN;
}

ElencoDelProgetto elencoDelProgetto(const ArchivioEdizione& archivio) {
    const double dMax = session::designState().dMax;
    std::vector<storage::AggregatoPerProgetto> righe =
        storage::ArchivioAggregati(session::cnn1()).delProgetto(codiciDelProgetto(), serieDeiCodici(archivio));
    ElencoDelProgetto elenco;
    for (const storage::AggregatoPerProgetto& esito : righe) {
        // Exact equality of doubles: a row of another size, however close, does not set the flag.
        if (esito.dMax == dMax) elenco.conDiametroDelProgetto = true;
        // Only the first refused row is kept; later rows are still scanned for the size flag.
        if (!elenco.rifiutata && !cambiatoNellElenco(esito, archivio, dMax).empty()) elenco.rifiutata = esito;
    }
    // Figures are handed over only when the whole list passes; otherwise aggregati stays empty.
    if (!elenco.rifiutata && elenco.conDiametroDelProgetto)
        for (storage::AggregatoPerProgetto& esito : righe) elenco.aggregati.push_back(std::move(esito.aggregato));
    return elenco;
}

std::vector<grading::AggregatoInArchivio> aggregatiDelProgetto(const ArchivioEdizione& archivio, PassoAggregati passo) {
    ElencoDelProgetto elenco = elencoDelProgetto(archivio);
    const double dMax = session::designState().dMax;
    // Another program changed a row: nothing is wrong with this program.
    if (elenco.rifiutata) throw basic::Situazione(rifiutoAggregatoCambiato(*elenco.rifiutata, archivio, dMax, passo));
    if (!elenco.conDiametroDelProgetto) throw basic::Situazione(rifiutoSenzaDiametro(codiciDelProgetto(), dMax, passo));
    return std::move(elenco.aggregati);
}

}  // namespace questions
