// SALVA: the sheet becomes one row of aggregati, replacing a stored row of
// the same code once the user agrees.

#include "aggregates/entry/aggregate_record.h"
#include "aggregates/entry/sieve_sheet.h"
#include "platform/forms/messages.h"
#include "session/connection.h"

namespace aggregates {

void SchedaAnalisi::salva() {
    // The grams column is not part of an analysis typed as percentages.
    const bool grammiInUso = tipoColonna != modoCumulativo && tipoColonna != modoPassante;
    salvaLettura(leggiRecord(*this, {.grammiInUso = grammiInUso, .conTipoVaglio = true}), grammiInUso);
}

void SchedaAnalisi::salvaLettura(const LetturaScheda& lettura, bool grammiInUso) {
    if (!lettura.record) {
        forms::msgBox(lettura.errore);
        return;
    }
    const RecordAggregato& record = *lettura.record;
    db::Connection& cnn = session::cnn1();
    // Codes are one set for both series: the look-up ignores TipoVaglio.
    const bool esistente = !cnn.query("SELECT codice FROM aggregati WHERE codice = ?", {record.codice}).empty();
    if (esistente && forms::msgBox("Stai per sovrascrivere o modificare un codice esistente.\rConfermi l'operazione ?",
                                   forms::MsgButtons::YesNo, forms::MsgIcon::Information) != forms::MsgResult::Yes)
        return;

    if (!grammiInUso) {
        control("txtTotGrammi").setText("0");
        for (int r = 1; r <= righe(); ++r) {
            txtGrammi(r).setText("0");
            lblParziale(r).caption = std::string(1, '0');  // "0" trips a false -Wrestrict
        }
    }

    // Delete and insert stand or fall together: a refused insert keeps the
    // stored row.
    db::Transaction transazione(cnn);
    if (esistente) cnn.execute("DELETE FROM aggregati WHERE codice = ?", {record.codice});
    cnn.execute(istruzioneInsert(record), record.valori);
    transazione.commit();
    chiudiSalvata(record.codice);
}

}  // namespace aggregates
