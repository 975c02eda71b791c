/*
 * Turns answer codes into window names and registers rows under those names.
 */
#include "questions/question_names.h"

#include <array>
#include <utility>
#include <vector>

#include "wizard/question_registry.h"

namespace questions {

std::string nomeDomanda(std::string_view codice) {
    // The steam-cycle codes map to lower-case names: "3_V" gives "frmQuery3_v", while any other
    // code such as "1_4" gives "frmQuery1_4".
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> eccezioni{{
        {"3_V", "frmQuery3_v"},
        {"3_V_X", "frmQuery3_v_x"},
        {"3_V_X_X", "frmQuery3_v_x_x"},
    }};
    for (const auto& [c, nome] : eccezioni)
        if (c == codice) return std::string(nome);
    return "frmQuery" + std::string(codice);
}

std::string nomeFinestra(const wizard::QuestionRow& riga) {
    return riga.nome.empty() ? nomeDomanda(riga.codice) : riga.nome;
}

void registraDomande(std::span<const wizard::QuestionRow> righe) {
    // Each row is copied so it can be named without changing the caller's rows.
    std::vector<wizard::QuestionRow> nominate(righe.begin(), righe.end());
    for (wizard::QuestionRow& r : nominate) r.nome = nomeFinestra(r);
    wizard::registraDomande(std::move(nominate));
}

}  // namespace questions
