#pragma once
// The two questions the cement windows ask before a hard-to-find choice.
// Line breaks are a lone carriage return.

#include <string>

namespace session {

const std::string& msgCementoClasse();
const std::string& msgCementoTipo();

}  // namespace session
