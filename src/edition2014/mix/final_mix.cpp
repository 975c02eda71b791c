#include "edition2014/mix/final_mix.h"

#include "edition2014/mix/mix_water.h"
#include "edition2014/mix/strength_classes.h"
#include "platform/basic/numbers.h"
#include "rules/final_strength.h"
#include "rules/mix_design.h"
#include "rules/mix_quantities.h"
#include "rules/state_guard.h"
#include "rules/strength_curves.h"
#include "rules/summary_panel.h"
#include "rules/wizard_windows.h"

namespace edition2014 {

void case_21(double) {
    rules::ritiraFinestra("frmQuery21");
    rules::StatoIntatto guardia;
    shell::DesignState& s = shell::designState();
    rules::calcolaACDaFin();
    // A density typed with a decimal comma keeps its decimals.
    s.mvAggregato = basic::valComma(s.FormResponse);
    rules::mostraFinestra("frmQuery22");

    rules::Chiave chiave;
    const db::Recordset riga = rigaAcqua(s.dMax, chiave);
    rules::quantitaDaRigaAcqua(riga, chiave,
                               rules::slumpMiscelazione(s.slumpCent, s.perdLavSlump, s.valRidPRitardante));
    rules::rckFinaleDallaCurva(rules::VarianteFinale{.curvaSoloConAriaOFumo = true});
    CorreggiDatiFinali();
    rules::resistenzeIniziali(s);
    s.rck28 = s.rckFinale;
    rules::resistenzeFlessioneTrazione(s);
    rules::calcolaRitiro(s);
    rules::calcolaRiscaldamento(s);
    rules::sviluppoTemperature(s);

    rules::frmSfondo& panel = rules::sfondo();
    panel.getMassaVolumica(s.mvAggregato);
    panel.getMassaAggregato(s.qtAggregato);
    panel.getVolAggregato(s.qtLitAggregato);
    panel.getFine(true);
}

}  // namespace edition2014
