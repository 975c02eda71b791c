#pragma once
// The concrete cover of the earlier edition: the first two classes of the
// exposure class are looked up, and class X0 asks for no cover.

#include <optional>
#include <string>

#include "platform/basic/numbers.h"
#include "rules/cover.h"
#include "rules/reference_lookup.h"
#include "session/design_state.h"

namespace edition2014 {

// The cover of one class (Tpo 1 reinforced, 2 prestressed). X0 looks
// nothing up; a class without a row or another Tpo adds its warning and
// gives none.
std::optional<basic::Integer> CopriferroDaClasse(const rules::TabelleRiferimento& tabelle, const std::string& ClasseEsp,
                                                 basic::Integer Tpo, rules::Avvisi& avvisi);
// dimeCopriferro raised to the cover of the first and the second class of
// the exposure class (the whole class when it has no "+"); a third one is
// not looked up. The warnings in the order of the classes.
rules::Copriferro calcolaCopriferro(const rules::TabelleRiferimento& tabelle, const session::DesignState& stato,
                                    basic::Integer tipStr);

}  // namespace edition2014
