/*
 * Computes mixing water quantities from the acquaSlumpDmax row of the exact maximum size, at a
 * slump at mixing whose loss is rounded.
 */
#include "edition2014/mix/mix_water.h"

#include "rules/rounding.h"

namespace edition2014 {

db::Recordset rigaAcqua(const rules::TabelleRiferimento& tabelle, double dMax, rules::Chiave& chiave) {
    // chiave is filled for the caller too, naming the table and the Dmax looked up.
    chiave = {"acquaSlumpDmax", "Dmax = " + rules::testoChiave(dMax)};
    return rules::primaRiga(tabelle.acquaSlumpDmaxDi(dMax), chiave);
}

basic::Integer slumpMiscelazioneArrotondato(basic::Integer slumpCent, basic::Integer perdLavSlump,
                                            basic::Integer valRidPRitardante) {
    // For example, a loss of 4 with a retarder reduction of 25 gives 4/100*75 = 3, rounded before
    // being added to slumpCent.
    const double perdita = rules::arrotonda(perdLavSlump / 100.0 * (100 - valRidPRitardante));
    return basic::toInteger(slumpCent + perdita);
}

rules::Quantita ricalcolaSfondoACA(const rules::TabelleRiferimento& tabelle, const session::DesignState& s, double ac) {
    rules::Chiave chiave;
    const db::Recordset riga = rigaAcqua(tabelle, s.dMax, chiave);
    return rules::quantitaDaRigaAcqua(s, ac, riga, chiave,
                                      slumpMiscelazioneArrotondato(s.slumpCent, s.perdLavSlump, s.valRidPRitardante));
}

}  // namespace edition2014
