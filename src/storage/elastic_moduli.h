#pragma once
// The elastic moduli a design row holds, in N/mm², each cut to the hundred:
// the secant modulus 5700 √Rck from the cube characteristic strength, and
// the 28-day modulus 9500 ∛fcm from the mean cylinder strength fcm = fck + 8.
// A cube design's characteristic strength is Rck, and fck = 0.8 Rck; a
// cylinder design's is fck already, and its Rck that of its class.

#include "session/design_state.h"

namespace storage {

// The class pair's cube strength of a cylinder strength, as the edition's
// print row gives it.
using RckDiClasse = double (*)(double fck);

// Int(rckFinale − kDelta) for cubes; for cylinders the cube strength of the
// class of rckFinale − intM(kDelta).
long long moduloElasticoSecante(const session::DesignState& state, RckDiClasse rckDiClasse);
// fck = (rck28 − intM(kDelta)) × 0.8 for cubes, rck28 − intM(kDelta) for
// cylinders.
long long moduloElastico28(const session::DesignState& state);

}  // namespace storage
