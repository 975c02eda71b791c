/*
 * Builds the batch sheet's project from the design state and the optional sheet rows: name, cement
 * text and water come from the state, while binder, admixtures and dry masses come from the rows.
 */
#include "sheets/batch_figures.h"

#include "platform/basic/text.h"
#include "platform/reports/admixture_rows.h"
#include "rules/mix_quantities.h"
#include "sheets/mix_figures.h"

namespace sheets {

reports::ProgettoImpasto progettoImpasto(const std::optional<reports::FoglioDosaggi>& foglio,
                                         const session::DesignState& s, const std::vector<basic::Integer>& masseSSA) {
    reports::ProgettoImpasto progetto;
    progetto.nome = s.nomeFile;
    // trim drops the separating blank when either part is empty.
    progetto.cemento = basic::trim(s.tpoCemento + " " + s.codCemento);
    progetto.acquaProgetto = s.qtAcqua;
    double qtCemento = 0;
    reports::AdditiviMix mix;
    if (foglio) {
        qtCemento = foglio->impasto.cemento;
        mix = reports::additiviImpasto(foglio->impasto, basic::trim(s.ritardante), s.valRitardantePerc);
        for (const reports::AggregatoDosaggi& aggregato : foglio->aggregati) {
            // n is the index of this aggregate row, so masseSSA[n] pairs with it by row order; a
            // row beyond masseSSA or without an absorption gets nullopt, which keeps one entry per
            // row.
            const std::size_t n = progetto.masseSecche.size();
            const std::optional<double> assorbimento = reports::assorbimento(aggregato);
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
