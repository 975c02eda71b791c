#pragma once
// The requirements of an exposure class once the exposure answers of
// either edition have settled it.

#include "platform/basic/numbers.h"
#include "rules/exposure_requirements.h"
#include "session/air_entrainment.h"

namespace questions {

// What an edition settles its own way with the class: the strength loss
// that entrained air costs, and how the strength limits are restored.
struct EdizioneEsposizione {
    basic::Integer riduzioneAerante;
    rules::Ripristino ripristinaAcRckSel;
};
inline constexpr EdizioneEsposizione kEsposizione{session::kRiduzioneAerante, rules::RipristinaAcRckSel};

// The class's requirements (rckCE, its limit on the design's curve) and the
// limits the edition restores, kept in the design. Returns the steam limit
// restored: below 2 a limit to show, 0 none.
double calcolaDatiClasseEsp(const EdizioneEsposizione& edizione);

}  // namespace questions
