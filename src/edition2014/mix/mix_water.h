#pragma once
// The mixing water of the earlier edition while the answers change the
// quantities: the acquaSlumpDmax row of the design's exact maximum size, at
// the slump at mixing with the transport loss to the nearest whole cm.

#include "rules/mix_quantities.h"

namespace edition2014 {

inline constexpr rules::AcquaEdizione kAcqua2014{rules::RigaAcqua::dmaxEsatto, rules::PerditaAlGetto::arrotondata};

}  // namespace edition2014
