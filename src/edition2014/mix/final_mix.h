#pragma once
// The earlier edition's final proportioning, run on the answer of the
// aggregate-density question (code "21").

namespace edition2014 {

// Retires the density window, opens the save question and works out the
// whole mix: governing ratio, quantities (water of the exact maximum size),
// final and early strengths, flexural and tensile strength, shrinkage,
// temperature rise and strength development. The dispatcher passes 0; the
// argument has no other use.
void case_21(double argomento = 0);

}  // namespace edition2014
