#include "edition2014/mix/final_mix.h"

#include "edition2014/mix/mix_water.h"
#include "edition2014/mix/strength_classes.h"
#include "rules/final_strength.h"
#include "rules/rounding.h"

namespace edition2014 {

namespace {

// The water of the exact maximum size at the slump at mixing cut to whole
// cm, as the mix takes it.
rules::Quantita quantitaDellaMiscela(const rules::TabelleRiferimento& tabelle, const session::DesignState& s,
                                     double ac) {
    rules::Chiave chiave;
    const db::Recordset riga = rigaAcqua(tabelle, s.dMax, chiave);
    return rules::quantitaDaRigaAcqua(s, ac, riga, chiave,
                                      rules::slumpMiscelazione(s.slumpCent, s.perdLavSlump, s.valRidPRitardante));
}

// The curve counts only with entrained air or with silica fume and 52.5 R;
// otherwise the final strength the design holds stands.
basic::Integer rckDallaCurva(const rules::TabelleRiferimento& tabelle, const session::DesignState& s, double ac) {
    const basic::Integer rck = s.additivoAerante || s.CenereOFumo == 4
                                   ? rules::resistenzaDellaCurva(tabelle, s, ac, rules::TaglioAria::tronca)
                                   : s.rckFinale;
    return rules::rckFinaleRichiesto(s, ac, rck);
}

}  // namespace

const rules::RegoleMiscela kRegoleMiscela2014{quantitaDellaMiscela, rckDallaCurva, kClassi2014};

}  // namespace edition2014
