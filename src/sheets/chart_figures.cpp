/*
 * Supplies a grading chart's extras: the sieve sizes of its series, whether the binder has an
 * addition, and the trimmed names of the listed aggregates.
 */
#include "sheets/chart_figures.h"

#include <vector>

#include "grading/combination_sieves.h"
#include "grading/sieve_series.h"
#include "platform/basic/text.h"
#include "rules/mix_quantities.h"

namespace sheets {

basic::Integer tipoVagliDelGrafico(reports::SieveSeries series) {
    return series == reports::SieveSeries::Astm ? grading::serieASTM : grading::serieUNIEN;
}

reports::DatiGrafico datiGrafico(db::Recordset& rows, reports::SieveSeries series, basic::Integer CenereOFumo,
                                 const NomiAggregati& nomi) {
    reports::DatiGrafico dati;
    const basic::Integer tipoVagli = tipoVagliDelGrafico(series);
    // One size for each sieve index, from 0 to numeroVagli-1, in the series' TipoVagli.
    for (int i = 0; i < grading::numeroVagli; ++i) dati.vagli.push_back(grading::dimensioneVaglio(i, tipoVagli));
    // An addition counts as present when ripartoLegante gives a non-empty code.
    dati.conAggiunta = !rules::ripartoLegante(CenereOFumo).codice.empty();
    // Codes missing from nomi get no entry.
    for (const std::string& codice : reports::codiciAggregati(rows))
        if (const auto nome = nomi.find(codice); nome != nomi.end())
            dati.nomiAggregati.emplace(codice, basic::trim(nome->second));
    return dati;
}

}  // namespace sheets
