// SALVA: the sheet becomes one row of aggregati, replacing a stored row of
// the same code once the user agrees.

#include <vector>

#include "aggregates/entry/sheet_reading.h"
#include "aggregates/entry/sieve_sheet.h"
#include "grading/sieve_series.h"
#include "platform/forms/messages.h"
#include "session/connection.h"
#include "storage/aggregate_archive.h"

namespace aggregates {

void SchedaAnalisi::salva() {
    // The grams column is not part of an analysis typed as percentages.
    const bool grammiInUso = tipoColonna != modoCumulativo && tipoColonna != modoPassante;
    salvaLettura(leggiRecord(*this, {.grammiInUso = grammiInUso, .conTipoVaglio = true}));
}

std::string SchedaAnalisi::mancanoVagliVuoti() const {
    std::vector<grading::Setaccio> vagli;
    for (const int r : vagliVuoti_) vagli.push_back(serie_[static_cast<std::size_t>(r - 1)]);
    const bool uno = vagli.size() == 1;
    const bool percentuali = tipoColonna == modoCumulativo || tipoColonna == modoPassante;
    return std::string(uno ? "Manca il valore del vaglio " : "Mancano i valori dei vagli ") +
           grading::testoVagli(vagli) + ":\r" +
           (percentuali ? std::string(uno ? "inserirlo" : "inserirli") + " nella griglia prima di salvare"
                        : "scegliere il modo di inserimento e inserire di nuovo l'analisi con tutti i vagli");
}

void SchedaAnalisi::salvaLettura(const LetturaScheda& lettura) {
    if (!vagliVuoti_.empty()) {
        forms::msgBox(mancanoVagliVuoti());
        return tastieraAiVagliVuoti();
    }
    if (!lettura.record) {
        forms::msgBox(lettura.errore);
        return;
    }
    const RecordAggregato& record = *lettura.record;
    storage::ArchivioAggregati archivio(session::cnn1());
    storage::EsitoSalvataggio esito = archivio.salva(record, false);
    // The question is asked outside the write, and the write checks again
    // what another program may have changed while it was open.
    if (esito == storage::EsitoSalvataggio::DaConfermare) {
        if (forms::msgBox("Stai per sovrascrivere o modificare un codice esistente.\rConfermi l'operazione ?",
                          forms::MsgButtons::YesNo, forms::MsgIcon::Information) != forms::MsgResult::Yes)
            return;
        esito = archivio.salva(record, true);
    }
    if (esito == storage::EsitoSalvataggio::SuSerieASTM) {
        forms::msgBox("Il codice " + record.codice +
                      " è già in archivio per un aggregato della serie di vagli ASTM,\rche questo programma non "
                      "gestisce: scegliere un altro codice");
        return;
    }
    chiudiSalvata(record.codice);
}

}  // namespace aggregates
