/*
 * Derives an exposure class's data from the reference tables and the design state, and stores the
 * results in the shared state. It then lets the edition's restore function recompute the strength
 * limits from that updated state.
 */
#include "questions/exposure/class_requirements.h"

#include "questions/rule_results.h"

namespace questions {

double calcolaDatiClasseEsp(const EdizioneEsposizione& edizione) {
    session::DesignState& s = session::designState();
    const rules::TabelleRiferimento tabelle = tabelleDesign();
    const rules::DatiClasse classe = rules::calcolaDatiClasseEsp(tabelle, s);
    s.rckCE = classe.rckCE;
    s.valClasseEspRck = classe.valClasseEspRck;
    s.accValCE = classe.accValCE;
    s.valClasseEsposizione = classe.valClasseEsposizione;
    // This call must follow the four stores above, because it reads the class values just written
    // into s.
    const rules::LimitiRipristinati limiti = edizione.ripristinaAcRckSel(tabelle, s);
    s.ACRcksel = limiti.ACRcksel;
    s.ACRiferimentoVap = limiti.ACRiferimentoVap;
    // rapACScassero changes only when the restore function returns a value; otherwise the earlier
    // value stays.
    if (limiti.rapACScassero) s.rapACScassero = *limiti.rapACScassero;
    return limiti.limiteVapore;
}

}  // namespace questions
