#pragma once
// The window of a question code: "frmQuery" followed by the code, but for
// the steam-cycle windows, whose names are in lower case. The one place
// where window names are made from codes.

#include <string>
#include <string_view>

namespace session {

std::string nomeDomanda(std::string_view codice);

}  // namespace session
