#pragma once
// The strength loss that entrained air costs, in %. Each edition counts its
// own: 20 in this edition, 15 in the earlier one. The answers that settle
// the air put their edition's value in the design (valRiduzioneAerante),
// where the rules read it.

#include "platform/basic/numbers.h"

namespace session {

inline constexpr basic::Integer kRiduzioneAerante = 20;
inline constexpr basic::Integer kRiduzioneAerante2014 = 15;
// The share of the strength this edition's loss leaves (0.8), for the rule
// that divides by it rather than by (100 − loss) / 100 of the design.
inline constexpr double kQuotaResistenzaAerante = (100 - kRiduzioneAerante) / 100.0;

}  // namespace session
