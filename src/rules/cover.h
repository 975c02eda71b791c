#pragma once
// The concrete cover of the design: the largest cover that the table
// ClasEspCopriferro gives for the classes that make up its exposure class.

#include <optional>
#include <string>
#include <vector>

#include "platform/basic/numbers.h"
#include "rules/reference_lookup.h"
#include "session/design_state.h"

namespace rules {

// What the user is told of the classes whose cover could not be read: the
// cover goes on without them.
using Avvisi = std::vector<std::string>;

// The cover of one class (Tpo 1 reinforced, 2 prestressed); none for an
// empty class, and none with its warning for a class without a row or
// another Tpo.
std::optional<basic::Integer> CopriferroDaClasse(const TabelleRiferimento& tabelle, const std::string& ClasseEsp,
                                                 basic::Integer Tpo, Avvisi& avvisi);
// The same, for any class text: the editions skip different classes first.
std::optional<basic::Integer> copriferroTabellato(const TabelleRiferimento& tabelle, const std::string& ClasseEsp,
                                                  basic::Integer Tpo, Avvisi& avvisi);

// The cover of the design, never lowered, and the warnings in the order of
// the classes.
struct Copriferro {
    basic::Integer dimeCopriferro = 0;
    Avvisi avvisi;
};
// dimeCopriferro raised to the cover of each class of classeEsposizione.
Copriferro calcolaCopriferro(const TabelleRiferimento& tabelle, const session::DesignState& stato,
                             basic::Integer tipStr);

}  // namespace rules
