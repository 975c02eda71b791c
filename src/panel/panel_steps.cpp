/*
 * Groups the panel setters into the sets of lines that a step shows together, reading the figures
 * from the design state and the rules. Each function only calls setters, so the panel changes when
 * it next repaints.
 */
#include "panel/panel_steps.h"

#include <algorithm>
#include <string>

#include "panel/panel_lines.h"
#include "panel/summary_panel.h"
#include "rules/certified_figures.h"
#include "rules/mix_quantities.h"
#include "session/design_state.h"

namespace panel {

void mostraLegante(double qtCemento, basic::Integer CenereOFumo) {
    // masseLegante splits the binder into cement and addition. The addition line is written only
    // when it returns a code, with its mass rounded to a whole number.
    const rules::MasseLegante masse = rules::masseLegante(qtCemento, CenereOFumo);
    getQtCemento(basic::numberText(masse.cemento));
    if (!masse.codice.empty()) getMassaCV(basic::toInteger(masse.aggiunta), masse.codice);
}

void mostraQuantita() {
    const session::DesignState& s = session::designState();
    getAriaInglIntr(s.ariaIntIng);
    getQtAcqua(std::to_string(s.qtAcqua));
    mostraLegante(s.qtCemento, s.CenereOFumo);
    getVolAggregato(s.qtLitAggregato);
}

void mostraResistenzaFinale() {
    const session::DesignState& s = session::designState();
    getACMin(s.ACRiferimento);
    const basic::Integer certificata = rules::resistenzaCertificata(s);
    // When the reference ratio is the one chosen for Rck, the lower of the chosen and the
    // certified strengths is shown: chosen 30 and certified 35 give 30.
    getRckFinale(s.ACRiferimento == s.ACRcksel ? std::min(s.rckSel, certificata) : certificata);
}

void mostraDatiScassero() {
    const session::DesignState& s = session::designState();
    getACVapore(s.rapACScassero);
    getDatiScassero(s.ggScassero, s.tempScassero);
    getRcmScassero(s.rckScassero);
    mostraResistenzaFinale();
}

void mostraMixFinito() {
    const session::DesignState& s = session::designState();
    getMassaVolumica(s.mvAggregato);
    getMassaAggregato(s.qtAggregato);
    getVolAggregato(s.qtLitAggregato);
    mostraResistenzaFinale();
    getFine(true);
}

void mostraRequisitiClasse(double limiteVapore) {
    const session::DesignState& s = session::designState();
    getClasseEsp(s.classeEsposizione, s.valClasseEsposizione);
    // A limit of 2 or more leaves the steam ratio line as it was.
    if (limiteVapore < 2) getACVapore(limiteVapore);
    getAcRck28(s.ACRcksel);
}

void mostraDesignCaricato() {
    sfondo().show();
    const session::DesignState& s = session::designState();
    getTpoCemento(s.tpoCemento);
    getQtAcqua(basic::numberText(s.qtAcqua));
    mostraLegante(s.qtCemento, s.CenereOFumo);
    getDiametroMax(s.dMax);
    getTipoAggregato(s.Aggregato);
    // The aggregate volume is worked out again from the cement, water and air, rather than read
    // from the design.
    getVolAggregato(rules::volumeAggregato(s.qtCemento, s.qtAcqua, s.ariaIntIng));
    // A single space stands for no water reducer and leaves its line as it was.
    if (s.tpoAdditivo != " ") getAddFluidificante(s.tpoAdditivo);
}

}  // namespace panel
