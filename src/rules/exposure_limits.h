#pragma once
// Limits that the two concrete standards set for each exposure class, the
// resolution of combined classes, and the texts of the aggressive agents.
// Pure functions: no database, no design state, no window.

#include <optional>
#include <string>
#include <string_view>

#include "platform/basic/numbers.h"

namespace rules {

// Standards of the limit tables (the design state's TipoNorma).
inline constexpr basic::Integer kUni11104 = 1;
inline constexpr basic::Integer kUniEn206 = 2;

// Minimum cube strength of the class; 0 when the class has none.
basic::Integer rckDaClasse(std::string_view classe, basic::Integer norma);
// Maximum water/cement ratio of the class; 0 when the class has none.
double acDaClasse(std::string_view classe, basic::Integer norma);
// True exactly for the eight air-entrained pairs, whose limits are those of
// the freeze-thaw class alone.
bool controllaClasseGelo(std::string_view classe);

// Texts of the agents listed as "n;" items (as CodCompAgg holds them),
// joined by the separator. A number without its ";" and a number that is
// no agent name nothing.
std::string descriviAgentiAggressivi(std::string_view lista, std::string_view separatore);
// The way back from their texts joined by a carriage return: the list of
// agents whose texts the lines are, in their order; none when a line is no
// agent's text. No text is the empty list.
std::optional<std::string> agentiDaTesti(std::string_view testi);

// Exposure class of one aggressive agent: "XC2", "XA1", "XA2", "XA3",
// "XA3+" (acid, needs a protective coating), or "" for no agent.
std::string classeDaAgente(basic::Integer numero);
// The class that a list of agents ("n;" items) adds up to, by the scan of
// the aggressive-water question: "", "XC2", "XA1", "XA2", "XA3" or "XA3+".
// A trailing number without ";" ends the scan.
std::string classeDaAgenti(std::string_view lista);

}  // namespace rules
