#include "sheets/chart_figures.h"

#include <map>
#include <string>
#include <vector>

#include "grading/combination_sieves.h"
#include "grading/sieve_series.h"
#include "platform/basic/text.h"
#include "rules/mix_quantities.h"

namespace sheets {

namespace {

// The archive's name of each of the aggregate codes that the archive holds.
std::map<std::string, std::string> nomiAggregati(const std::vector<std::string>& codici, db::Connection& connection) {
    std::map<std::string, std::string> nomi;
    for (const std::string& codice : codici) {
        if (nomi.contains(codice)) continue;
        const db::Recordset record = connection.query("SELECT NomeAggregato FROM aggregati WHERE codice = ?", {codice});
        if (!record.empty()) nomi.emplace(codice, basic::trim(record["NomeAggregato"].toText()));
    }
    return nomi;
}

}  // namespace

reports::DatiGrafico datiGrafico(db::Recordset& rows, reports::SieveSeries series, basic::Integer CenereOFumo,
                                 db::Connection& connection) {
    reports::DatiGrafico dati;
    const basic::Integer tipoVagli = series == reports::SieveSeries::Astm ? grading::serieASTM : grading::serieUNIEN;
    for (int i = 0; i < grading::numeroVagli; ++i) dati.vagli.push_back(grading::dimensioneVaglio(i, tipoVagli));
    dati.conAggiunta = !rules::ripartoLegante(CenereOFumo).codice.empty();
    dati.nomiAggregati = nomiAggregati(reports::codiciAggregati(rows), connection);
    return dati;
}

}  // namespace sheets
