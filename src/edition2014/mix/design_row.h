#pragma once
// The earlier edition's design row: the current row without the sieve
// series, 68 columns, the same in MIXFILE and stampa.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/db/connection.h"
#include "shell/design_state.h"

namespace edition2014 {

inline constexpr std::size_t kColonneRiga = 68;

// The row's values, column for column, in the order of the current
// edition's columns (shell::colonneRigaMix) less the last one.
db::Params valoriRigaMix(const shell::DesignState& state, std::string_view table, const std::string& name);

// Inserts the row into MIXFILE or stampa (any other table is refused).
void scriviRigaMix(db::Connection& connection, const shell::DesignState& state, const std::string& table,
                   const std::string& name);

// Questions 22 and 23 of the earlier edition: saving and printing with
// this row.
void caso_22();
void caso_23();

}  // namespace edition2014
