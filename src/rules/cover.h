#pragma once
// The concrete cover of the design: the largest cover that the table
// ClasEspCopriferro gives for the classes that make up its exposure class.

#include <string>
#include <vector>

#include "platform/basic/numbers.h"

namespace rules {

// What the user is told of the classes whose cover could not be read: the
// cover goes on without them.
using Avvisi = std::vector<std::string>;

// Raises dimeCopriferro to the cover of one class (Tpo 1 reinforced,
// 2 prestressed); a class without a row or another Tpo adds its warning
// and leaves the cover alone.
void CopriferroDaClasse(const std::string& ClasseEsp, basic::Integer Tpo, Avvisi& avvisi);
// The same, for any class text: the editions skip different classes first.
void copriferroTabellato(const std::string& ClasseEsp, basic::Integer Tpo, Avvisi& avvisi);
// Runs CopriferroDaClasse for each class of classeEsposizione; the
// warnings in the order of the classes.
Avvisi calcolaCopriferro(basic::Integer tipStr);

}  // namespace rules
