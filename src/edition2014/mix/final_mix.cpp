#include "edition2014/mix/final_mix.h"

#include "edition2014/mix/mix_water.h"
#include "edition2014/mix/strength_classes.h"
#include "platform/basic/numbers.h"
#include "rules/final_strength.h"
#include "rules/mix_design.h"
#include "rules/mix_quantities.h"

namespace edition2014 {

void proporziona() {
    const session::DesignState& s = session::designState();
    rules::Chiave chiave;
    const db::Recordset riga = rigaAcqua(s.dMax, chiave);
    const basic::Integer slump = rules::slumpMiscelazione(s.slumpCent, s.perdLavSlump, s.valRidPRitardante);
    rules::proporziona([&] { rules::quantitaDaRigaAcqua(riga, chiave, slump); },
                       rules::VarianteFinale{.curvaSoloConAriaOFumo = true}, CorreggiDatiFinali);
}

}  // namespace edition2014
