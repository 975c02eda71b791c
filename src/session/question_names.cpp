/*
 * Maps a question code to its window name through three fixed exceptions, and otherwise by
 * prefixing frmQuery.
 */
#include "session/question_names.h"

#include <array>
#include <utility>

namespace session {

std::string nomeDomanda(std::string_view codice) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> eccezioni{{
        {"3_V", "frmQuery3_v"},
        {"3_V_X", "frmQuery3_v_x"},
        {"3_V_X_X", "frmQuery3_v_x_x"},
    }};
    // Matching is exact and case-sensitive, so only these three codes get the lower-case names.
    for (const auto& [c, nome] : eccezioni)
        if (c == codice) return std::string(nome);
    return "frmQuery" + std::string(codice);
}

}  // namespace session
