#pragma once
// The earlier edition's final proportioning, run on the answer of the
// aggregate-density question (code "21").

namespace edition2014 {

// The whole mix from the governing ratio and the density answered:
// quantities (water of the exact maximum size), final and early strengths,
// flexural and tensile strength, shrinkage, temperature rise and strength
// development.
void proporziona();

}  // namespace edition2014
