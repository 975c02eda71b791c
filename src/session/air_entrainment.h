#pragma once
// The strength loss that entrained air costs, in %: 20 in this edition (the
// earlier edition counts its own). The answers that settle the air put
// their edition's value in the design (valRiduzioneAerante), where the
// rules read it.

#include "platform/basic/numbers.h"

namespace session {

inline constexpr basic::Integer kRiduzioneAerante = 20;
// The share of the strength this edition's loss leaves (0.8), for the rule
// that divides by it rather than by (100 − loss) / 100 of the design.
inline constexpr double kQuotaResistenzaAerante = (100 - kRiduzioneAerante) / 100.0;

}  // namespace session
