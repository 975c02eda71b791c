/*
 * Runs every statement on the aggregati table through one borrowed connection; reads and deletes
 * on a series share one coalesce condition, so a row without TipoVaglio counts as UNI EN. salva
 * takes the lock, reads the stored row, then inserts, replaces or rewrites it within one
 * transaction. delProgetto and nomi read all their codes within one transaction, and each row read
 * for a design goes through verificaPerProgetto.
 */
#include "storage/aggregate_archive.h"

#include <algorithm>

#include "grading/sieve_series.h"

namespace storage {

namespace {

// The rows of one series: the condition and its parameters. A row without
// a TipoVaglio is on UNI EN; a value that is exactly neither 1 nor 2 (a
// text included: coalesce drops the column's affinity) matches no series,
// as serieDellaRiga reads it.
constexpr const char* sullaSerie = "coalesce(TipoVaglio, ?) = ?";
// Fills sullaSerie's placeholders in order: first the UNI EN default for a missing TipoVaglio,
// then the series asked. A NULL row asked for UNI EN gives coalesce(NULL, UNI EN) = UNI EN, which
// is true.
db::Params parametriSerie(basic::Integer tipoVaglio) { return {grading::serieUNIEN, tipoVaglio}; }

constexpr const char* codiceSullaSerie = "codice = ? and coalesce(TipoVaglio, ?) = ?";
db::Params parametriCodiceSerie(const std::string& codice, basic::Integer tipoVaglio) {
    return {codice, grading::serieUNIEN, tipoVaglio};
}

db::Params uniti(db::Params primi, const db::Params& altri) {
    primi.insert(primi.end(), altri.begin(), altri.end());
    return primi;
}

}  // namespace

db::Recordset ArchivioAggregati::elenco(basic::Integer tipoVaglio) {
    return connection_.query(std::string("SELECT * FROM aggregati WHERE codice <> '' and ") + sullaSerie +
                                 " order by codice ",
                             parametriSerie(tipoVaglio));
}

db::Recordset ArchivioAggregati::elencoPerScelta(basic::Integer tipoVaglio) {
    return connection_.query(
        std::string(" Select Codice,NomeAggregato,Dmax,Assorbimento,ModFinezza,MassaVolumica From Aggregati where ") +
            sullaSerie,
        parametriSerie(tipoVaglio));
}

db::Recordset ArchivioAggregati::riga(const std::string& codice, basic::Integer tipoVaglio) {
    return connection_.query(std::string("SELECT * FROM aggregati WHERE ") + codiceSullaSerie,
                             parametriCodiceSerie(codice, tipoVaglio));
}

void ArchivioAggregati::cancella(const std::string& codice, basic::Integer tipoVaglio) {
    connection_.execute(std::string("DELETE FROM aggregati WHERE ") + codiceSullaSerie,
                        parametriCodiceSerie(codice, tipoVaglio));
}

// Writes one ? per column, so colonne and valori must match in length and order; colonne {codice,
// dMax} gives INSERT INTO aggregati (codice, dMax) VALUES (?, ?).
void ArchivioAggregati::inserisci(const RecordAggregato& record) {
    std::string colonne, segnaposto;
    for (const std::string& c : record.colonne) {
        colonne += (colonne.empty() ? "" : ", ") + c;
        segnaposto += segnaposto.empty() ? "?" : ", ?";
    }
    connection_.execute("INSERT INTO aggregati (" + colonne + ") VALUES (" + segnaposto + ")", record.valori);
}

// Runs two updates. The first empties each EN sieve column the record lacks, but only when some
// sieve figure the record carries differs from the stored one; the figures are compared with IS,
// so NULLs match. The second writes the record's own columns.
void ArchivioAggregati::riscriviSenzaSerie(const RecordAggregato& record) {
    std::string uguali, vuoti;
    db::Params stessiValori;
    for (const char famiglia : {'g', 'p', 'c', 'i'}) {
        for (const grading::Setaccio& s : grading::serieSetacciEN()) {
            const std::string colonna = grading::colonna(famiglia, s);
            const auto posto = std::find(record.colonne.begin(), record.colonne.end(), colonna);
            if (posto == record.colonne.end()) {
                vuoti += (vuoti.empty() ? "" : ", ") + colonna + " = NULL";
            } else {
                // As stored: a stored figure shows on the sheet and is read back unchanged.
                uguali += (uguali.empty() ? "" : " and ") + colonna + " IS ?";
                // The value sits at the same position in valori as the column in colonne.
                stessiValori.push_back(record.valori[static_cast<std::size_t>(posto - record.colonne.begin())]);
            }
        }
    }
    // The first statement reads the row as it was.
    connection_.execute("UPDATE aggregati SET " + vuoti + " WHERE not (" + uguali + ") and codice = ?",
                        uniti(stessiValori, {record.codice}));
    std::string assegnazioni;
    for (const std::string& c : record.colonne) assegnazioni += (assegnazioni.empty() ? "" : ", ") + c + " = ?";
    connection_.execute("UPDATE aggregati SET " + assegnazioni + " WHERE codice = ?",
                        uniti(record.valori, {record.codice}));
}

EsitoSalvataggio ArchivioAggregati::salva(const RecordAggregato& record, bool sostituisci) {
    // Left without commit, the transaction writes nothing.
    db::Transaction scrittura(connection_, db::Transaction::Blocco::Subito);
    // The row is looked up by code alone, since a code is one for both series.
    const db::Recordset archiviato =
        connection_.query("SELECT TipoVaglio FROM aggregati WHERE codice = ?", {record.codice});
    if (archiviato.empty()) {
        inserisci(record);
    } else {
        const basic::Integer serie = serieDellaRiga(archiviato["TipoVaglio"]);
        // An edition that knows the UNI sieves only would put its analysis
        // under an aggregate it can neither show nor combine.
        if (!record.conSerie && serie == grading::serieASTM) return EsitoSalvataggio::SuSerieASTM;
        // This comes after the ASTM check, so a code stored on ASTM is refused even when replacing
        // was agreed.
        if (!sostituisci) return EsitoSalvataggio::DaConfermare;
        // Every other case, a record with its series or one without it over a row on no series,
        // replaces the row whole by delete and insert.
        if (!record.conSerie && serie == grading::serieUNIEN) {
            riscriviSenzaSerie(record);
        } else {
            connection_.execute("DELETE FROM aggregati WHERE codice = ?", {record.codice});
            inserisci(record);
        }
    }
    scrittura.commit();
    return EsitoSalvataggio::Salvato;
}

// The row is read by code alone, so verificaPerProgetto can mark a row stored on another series as
// FuoriSerie instead of missing.
AggregatoPerProgetto ArchivioAggregati::perProgetto(const std::string& codice, basic::Integer tipoVagli) {
    return verificaPerProgetto(connection_.query("SELECT * FROM aggregati WHERE codice = ?", {codice}), codice,
                               tipoVagli);
}

std::vector<AggregatoPerProgetto> ArchivioAggregati::delProgetto(std::span<const std::string> codici,
                                                                 basic::Integer tipoVagli) {
    // One read: no other program's commit falls between two of its rows.
    db::Transaction lettura(connection_);
    std::vector<AggregatoPerProgetto> righe;
    righe.reserve(codici.size());
    // One result per code, duplicates included, in the order of the codes.
    for (const std::string& codice : codici) righe.push_back(perProgetto(codice, tipoVagli));
    lettura.commit();
    return righe;
}

std::map<std::string, std::string> ArchivioAggregati::nomi(std::span<const std::string> codici,
                                                           basic::Integer tipoVaglio) {
    std::map<std::string, std::string> nomi;
    db::Transaction lettura(connection_);
    for (const std::string& codice : codici) {
        // A repeated code is read once; a code with no row on the series gets no entry.
        if (nomi.contains(codice)) continue;
        const db::Recordset trovato =
            connection_.query(std::string("SELECT NomeAggregato FROM aggregati WHERE ") + codiceSullaSerie,
                              parametriCodiceSerie(codice, tipoVaglio));
        if (!trovato.empty()) nomi.emplace(codice, trovato["NomeAggregato"].toText());
    }
    lettura.commit();
    return nomi;
}

}  // namespace storage
