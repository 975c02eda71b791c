#include "sheets/batch_figures.h"

#include <optional>

#include "platform/basic/text.h"
#include "platform/reports/admixture_rows.h"
#include "platform/reports/row_text.h"
#include "rules/mix_quantities.h"
#include "sheets/mix_figures.h"

namespace sheets {

reports::ProgettoImpasto progettoImpasto(db::Recordset& rows, const session::DesignState& s,
                                         const std::vector<basic::Integer>& masseSSA) {
    reports::ProgettoImpasto progetto;
    progetto.nome = s.nomeFile;
    progetto.cemento = basic::trim(s.tpoCemento + " " + s.codCemento);
    progetto.acquaProgetto = s.qtAcqua;
    double qtCemento = 0;
    reports::AdditiviMix mix;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const reports::RigaDosaggi riga = reports::tipoRiga(rows);
        if (riga == reports::RigaDosaggi::impasto) {
            qtCemento = reports::numero(rows, "Cemento");
            mix = reports::additiviImpasto(rows, basic::trim(s.ritardante), s.valRitardantePerc);
        } else if (riga == reports::RigaDosaggi::aggregato) {
            const std::size_t n = progetto.masseSecche.size();
            const std::optional<double> assorbimento = reports::assorbimentoRiga(rows);
            progetto.masseSecche.push_back(n < masseSSA.size() && assorbimento
                                               ? std::optional<double>(rules::massaSecca(masseSSA[n], *assorbimento))
                                               : std::nullopt);
        }
    }
    progetto.legante = legante(qtCemento, s.CenereOFumo);
    progetto.additivi = additivi(mix, progetto.legante.cemento);
    return progetto;
}

}  // namespace sheets
