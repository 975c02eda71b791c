#pragma once
// The concrete cover of the design: the largest cover that the table
// ClasEspCopriferro gives for the classes that make up its exposure class.

#include <string>

#include "platform/basic/numbers.h"

namespace rules {

// Raises dimeCopriferro to the cover of one class (Tpo 1 reinforced,
// 2 prestressed); a class without a row or another Tpo shows its message
// and leaves the cover alone.
void CopriferroDaClasse(const std::string& ClasseEsp, basic::Integer Tpo);
// The same, for any class text: the editions skip different classes first.
void copriferroTabellato(const std::string& ClasseEsp, basic::Integer Tpo);
// Runs CopriferroDaClasse for each class of classeEsposizione.
void calcolaCopriferro(basic::Integer tipStr);

}  // namespace rules
