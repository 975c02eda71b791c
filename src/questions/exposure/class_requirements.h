#pragma once
// The requirements of an exposure class once the exposure answers of
// either edition have settled it.

#include "platform/basic/numbers.h"
#include "rules/exposure_requirements.h"
#include "rules/reference_lookup.h"
#include "session/air_entrainment.h"
#include "session/design_state.h"

namespace questions {

// An edition's way of restoring the strength limits after the class
// (rules::RipristinaAcRckSel in this one).
using Ripristino = rules::LimitiRipristinati (*)(const rules::TabelleRiferimento& tabelle,
                                                 const session::DesignState& stato);
// What an edition settles its own way with the class: the strength loss
// that entrained air costs, and how the strength limits are restored.
struct EdizioneEsposizione {
    basic::Integer riduzioneAerante;
    Ripristino ripristinaAcRckSel;
};
inline constexpr EdizioneEsposizione kEsposizione{session::kRiduzioneAerante, rules::RipristinaAcRckSel};

// The class's requirements (rckCE, its limit on the design's curve) and the
// limits the edition restores, kept in the design. Returns the steam limit
// restored: below 2 a limit to show, 0 none.
double calcolaDatiClasseEsp(const EdizioneEsposizione& edizione);

}  // namespace questions
