#pragma once
// The concrete cover of the earlier edition: the first two classes of the
// exposure class are looked up, and class X0 asks for no cover.

#include <string>

#include "platform/basic/numbers.h"
#include "rules/cover.h"

namespace edition2014 {

// Raises dimeCopriferro to the cover of one class (Tpo 1 reinforced,
// 2 prestressed). X0 looks nothing up; a class without a row or another
// Tpo adds its warning and leaves the cover alone.
void CopriferroDaClasse(const std::string& ClasseEsp, basic::Integer Tpo, rules::Avvisi& avvisi);
// CopriferroDaClasse for the first and the second class of the exposure
// class (the whole class when it has no "+"); a third one is not looked up.
// The warnings in the order of the classes.
rules::Avvisi calcolaCopriferro(basic::Integer tipStr);

}  // namespace edition2014
