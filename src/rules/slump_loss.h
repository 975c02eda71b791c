#pragma once
// Extra slump loss during transport for fast-hardening cements.

namespace rules {

// Adds to perdLavSlump 4 cm for 52.5 R, 2 for 52.5 N and 42.5 R, 1 for
// 42.5 N, when the cement is CEM I, CEM II/A or CEM II/B.
void perdLavFun();

}  // namespace rules
