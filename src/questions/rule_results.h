#pragma once
// What the answers of every family do with the rules: the reference tables
// they are given are the design connection's, and what they return goes
// into the design.

#include <algorithm>

#include "rules/mix_design.h"
#include "rules/mix_quantities.h"
#include "rules/reference_lookup.h"
#include "rules/strength_classes.h"
#include "session/connection.h"
#include "session/design_state.h"

namespace questions {

// The reference tables on the design connection.
inline rules::TabelleRiferimento tabelleDesign() { return rules::TabelleRiferimento(session::cnn1()); }

// The governing ratio lowered to the limit a requirement sets, the ratio
// before it kept (ACRiferimentoPrec).
inline void abbassaRiferimento(session::DesignState& s, double limite) {
    s.ACRiferimentoPrec = s.ACRiferimento;
    s.ACRiferimento = std::min(s.ACRiferimento, limite);
}

inline void applica(session::DesignState& s, const rules::DatiFinali& dati) {
    s.rckFinale = dati.rckFinale;
    s.ACRiferimento = dati.ACRiferimento;
}

inline void applica(session::DesignState& s, const rules::Quantita& q) {
    s.qtAcqua = q.qtAcqua;
    s.ariaIntIng = q.ariaIntIng;
    s.qtCemento = q.qtCemento;
    s.qtLitAggregato = q.qtLitAggregato;
    s.qtAggregato = q.qtAggregato;
}

inline void applica(session::DesignState& s, const rules::Miscela& m) {
    applica(s, m.quantita);
    applica(s, m.finali);
    s.rck28 = m.finali.rckFinale;
    s.rck1 = m.iniziali.rck1;
    s.rck3 = m.iniziali.rck3;
    s.rck7 = m.iniziali.rck7;
    s.Kf = m.flessione.Kf;
    s.rckFlessioneFinale = m.flessione.rckFlessioneFinale;
    s.kt = m.flessione.kt;
    s.rckTrazioneFinale = m.flessione.rckTrazioneFinale;
    if (m.ritiroStandard) s.ritiroStandard = *m.ritiroStandard;
    s.maxRiscaldamento = m.maxRiscaldamento;
    s.modTemp1gg5 = m.sviluppo.a5.gg1;
    s.modTemp3gg5 = m.sviluppo.a5.gg3;
    s.modTemp7gg5 = m.sviluppo.a5.gg7;
    s.modTemp28gg5 = m.sviluppo.a5.gg28;
    s.modTemp1gg35 = m.sviluppo.a35.gg1;
    s.modTemp3gg35 = m.sviluppo.a35.gg3;
    s.modTemp7gg35 = m.sviluppo.a35.gg7;
    s.modTemp28gg35 = m.sviluppo.a35.gg28;
}

}  // namespace questions
