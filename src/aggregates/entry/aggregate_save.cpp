// SALVA: the sheet becomes one row of aggregati, replacing a stored row of
// the same code once the user agrees.

#include <algorithm>

#include "aggregates/entry/sheet_reading.h"
#include "aggregates/entry/sieve_sheet.h"
#include "grading/archive_rows.h"
#include "platform/forms/messages.h"
#include "session/connection.h"

namespace aggregates {

namespace {

// The stored row `record.codice`, on the UNI sieves, rewritten with the
// record of an edition that stores no series: the row keeps what the record
// does not hold, its series and the sieves the record has no column for,
// unless the record's sieve figures differ from the stored ones: those
// sieves then no longer belong to the analysis and are left empty. Run
// inside the caller's transaction; the first statement reads the row as it
// was. A row gone meanwhile is written anew.
void riscriviSenzaSerie(db::Connection& cnn, const RecordAggregato& record) {
    std::string uguali, vuoti;
    db::Params parametri;
    for (const char famiglia : {'g', 'p', 'c', 'i'}) {
        for (const grading::Setaccio& s : grading::serieSetacciEN()) {
            const std::string colonna = grading::colonna(famiglia, s);
            const auto posto = std::find(record.colonne.begin(), record.colonne.end(), colonna);
            if (posto == record.colonne.end()) {
                vuoti += (vuoti.empty() ? "" : ", ") + colonna + " = NULL";
            } else {
                // As stored: a stored figure shows on the sheet and is read back unchanged.
                uguali += (uguali.empty() ? "" : " and ") + colonna + " IS ?";
                parametri.push_back(record.valori[static_cast<std::size_t>(posto - record.colonne.begin())]);
            }
        }
    }
    const db::Params riga = grading::parametriCodiceSerie(record.codice, grading::serieUNIEN);
    parametri.insert(parametri.end(), riga.begin(), riga.end());
    cnn.execute("UPDATE aggregati SET " + vuoti + " WHERE not (" + uguali + ") and " + grading::condizioneCodiceSerie,
                parametri);

    std::string assegnazioni;
    for (const std::string& c : record.colonne) assegnazioni += (assegnazioni.empty() ? "" : ", ") + c + " = ?";
    db::Params valori = record.valori;
    valori.insert(valori.end(), riga.begin(), riga.end());
    if (cnn.execute("UPDATE aggregati SET " + assegnazioni + " WHERE " + grading::condizioneCodiceSerie, valori) == 0)
        cnn.execute(istruzioneInsert(record), record.valori);
}

}  // namespace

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
    db::Connection& cnn = session::cnn1();
    // Codes are one set for both series: the look-up ignores TipoVaglio.
    const db::Recordset archiviato = cnn.query("SELECT TipoVaglio FROM aggregati WHERE codice = ?", {record.codice});
    const bool esistente = !archiviato.empty();
    // An edition that knows the UNI sieves only would put its analysis
    // under an aggregate it can neither show nor combine.
    if (esistente && !record.conSerie && grading::serieInArchivio(archiviato) == grading::serieASTM) {
        forms::msgBox("Il codice " + record.codice +
                      " è già in archivio per un aggregato della serie di vagli ASTM,\rche questo programma non "
                      "gestisce: scegliere un altro codice");
        return;
    }
    if (esistente && forms::msgBox("Stai per sovrascrivere o modificare un codice esistente.\rConfermi l'operazione ?",
                                   forms::MsgButtons::YesNo, forms::MsgIcon::Information) != forms::MsgResult::Yes)
        return;

    // The statements stand or fall together: a refused insert keeps the
    // stored row.
    db::Transaction transazione(cnn);
    if (esistente && !record.conSerie) {
        riscriviSenzaSerie(cnn, record);
    } else {
        if (esistente) cnn.execute("DELETE FROM aggregati WHERE codice = ?", {record.codice});
        cnn.execute(istruzioneInsert(record), record.valori);
    }
    transazione.commit();
    chiudiSalvata(record.codice);
}

}  // namespace aggregates
