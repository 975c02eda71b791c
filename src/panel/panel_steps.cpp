#include "panel/panel_steps.h"

#include <string>

#include "platform/basic/numbers.h"
#include "rules/mix_quantities.h"
#include "rules/rounding.h"
#include "shell/design_state.h"

namespace panel {

void mostraLegante(frmSfondo& pannello, double qtCemento, Integer CenereOFumo) {
    const rules::MasseLegante masse = rules::masseLegante(qtCemento, CenereOFumo);
    pannello.getQtCemento(basic::numberText(masse.cemento));
    if (!masse.codice.empty()) pannello.getMassaCV(basic::toInteger(masse.aggiunta), masse.codice);
}

void mostraQuantita() {
    const shell::DesignState& s = shell::designState();
    frmSfondo& pannello = sfondo();
    pannello.getAriaInglIntr(s.ariaIntIng);
    pannello.getQtAcqua(std::to_string(s.qtAcqua));
    mostraLegante(pannello, s.qtCemento, s.CenereOFumo);
    pannello.getVolAggregato(s.qtLitAggregato);
}

void mostraResistenzaFinale() {
    const shell::DesignState& s = shell::designState();
    sfondo().getACMin(s.ACRiferimento);
    sfondo().getRckFinale(s.ACRiferimento == s.ACRcksel ? s.rckSel : rules::intM(s.rckFinale - rules::intM(s.kDelta)));
}

void mostraDatiScassero() {
    const shell::DesignState& s = shell::designState();
    frmSfondo& pannello = sfondo();
    pannello.getACVapore(s.rapACScassero);
    pannello.getDatiScassero(s.ggScassero, s.tempScassero);
    pannello.getRcmScassero(s.rckScassero);
    mostraResistenzaFinale();
}

void mostraMixFinito() {
    const shell::DesignState& s = shell::designState();
    frmSfondo& pannello = sfondo();
    pannello.getMassaVolumica(s.mvAggregato);
    pannello.getMassaAggregato(s.qtAggregato);
    pannello.getVolAggregato(s.qtLitAggregato);
    mostraResistenzaFinale();
    pannello.getFine(true);
}

void mostraRequisitiClasse(double limiteVapore) {
    const shell::DesignState& s = shell::designState();
    frmSfondo& pannello = sfondo();
    pannello.getClasseEsp(s.classeEsposizione, s.valClasseEsposizione);
    if (limiteVapore < 2) pannello.getACVapore(limiteVapore);
    pannello.getAcRck28(s.ACRcksel);
}

}  // namespace panel
