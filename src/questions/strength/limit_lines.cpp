/*
 * Frees each water/cement limit by setting its design field to 2, which marks no limit held, and
 * empties the matching panel line; the steam limit frees two fields.
 */
#include "questions/strength/limit_lines.h"

#include "panel/panel_lines.h"
#include "session/design_state.h"

namespace questions {

void liberaLimiteResistenza() {
    session::designState().ACRcksel = 2;
    panel::getAcRck28(0);
}

void liberaLimiteImpermeabile() {
    session::designState().ACImpermeabile = 2;
    panel::getImperm(false);
}

void liberaLimiteFlesTraz() {
    session::designState().ACFlesTraz = 2;
    panel::getACFlesTraz(0);
}

void liberaLimiteVapore() {
    session::DesignState& s = session::designState();
    s.ACRiferimentoVap = 2;
    s.rapACScassero = 2;
    panel::getACVapore(0);
}

}  // namespace questions
