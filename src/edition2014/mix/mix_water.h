#pragma once
// The mixing water of the earlier edition: the acquaSlumpDmax row of the
// design's exact maximum size, at the slump at mixing. One rule while the
// answers change the quantities and in the final mix.

#include "rules/mix_quantities.h"

namespace edition2014 {

inline constexpr rules::RigaAcqua kRigaAcqua2014 = rules::RigaAcqua::dmaxEsatto;

}  // namespace edition2014
