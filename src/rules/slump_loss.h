#pragma once
// Extra slump loss during transport for fast-hardening cements.

#include "platform/basic/numbers.h"
#include "session/design_state.h"

namespace rules {

// The design's perdLavSlump with 4 cm more for 52.5 R, 2 for 52.5 N and
// 42.5 R, 1 for 42.5 N, when the cement is CEM I, CEM II/A or CEM II/B.
basic::Integer perdLavFun(const session::DesignState& stato);

}  // namespace rules
