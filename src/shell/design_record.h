#pragma once
// The design record: one finished design as one row of 69 columns, the
// same in MIXFILE (saved designs, one row per name) and in stampa (the row
// the summary sheet prints).

#include <array>
#include <string>
#include <string_view>

#include "platform/basic/numbers.h"
#include "platform/db/connection.h"
#include "shell/design_state.h"

namespace shell {

inline constexpr std::size_t kColonneRigaMix = 69;

// The standard as the row names it ("UNI 11104", "UNI EN 206"): its
// number (rules::kUni11104, rules::kUniEn206), 0 for any other text.
basic::Integer tipoNormaDaTesto(std::string_view testo);

// The column names in the order of the row.
const std::array<std::string_view, kColonneRigaMix>& colonneRigaMix();

// The row's values, column for column, built from the state under the
// given name. table is "MIXFILE" or "stampa" (any letter case): the
// stripping strength of a cylinder design is printed as the cylinder value.
db::Params valoriRigaMix(const DesignState& state, std::string_view table, const std::string& name);

// Inserts the row into MIXFILE or stampa (any other table is refused).
void scriviRigaMix(db::Connection& connection, const DesignState& state, const std::string& table,
                   const std::string& name);
// Empties stampa before a print: every row whose name is not empty goes.
// Any other table is refused.
void svuotaTabella(db::Connection& connection, const std::string& table);

}  // namespace shell
