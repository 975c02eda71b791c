#include "edition2014/mix/mix_water.h"

#include "rules/mix_quantities.h"
#include "rules/rounding.h"
#include "session/connection.h"
#include "session/design_state.h"

namespace edition2014 {

db::Recordset rigaAcqua(double dMax, rules::Chiave& chiave) {
    chiave = {"acquaSlumpDmax", "Dmax = " + rules::testoChiave(dMax)};
    return rules::primaRiga(session::cnn1(), "SELECT * FROM acquaSlumpDmax WHERE Dmax = ?", {dMax}, chiave);
}

basic::Integer slumpMiscelazioneArrotondato(basic::Integer slumpCent, basic::Integer perdLavSlump,
                                            basic::Integer valRidPRitardante) {
    const double perdita = rules::arrotonda(perdLavSlump / 100.0 * (100 - valRidPRitardante));
    return basic::toInteger(slumpCent + perdita);
}

void ricalcolaSfondoACA() {
    const session::DesignState& s = session::designState();
    rules::Chiave chiave;
    const db::Recordset riga = rigaAcqua(s.dMax, chiave);
    rules::quantitaDaRigaAcqua(riga, chiave,
                               slumpMiscelazioneArrotondato(s.slumpCent, s.perdLavSlump, s.valRidPRitardante));
}

}  // namespace edition2014
