#pragma once
// A value of the field's own type written into a field of the design,
// whatever that type: the tests fill every field of the design this way.

#include <string>
#include <type_traits>
#include <variant>

#include "session/design_state.h"

namespace testing_support {

struct ValoriCampo {
    basic::Integer intero;
    double reale;
    std::string testo;
    bool flag;
};

inline void scriviCampo(session::DesignState& state, const session::CampoDesign& campo, const ValoriCampo& valori) {
    std::visit(
        [&](auto membro) {
            auto& valore = state.*membro;
            using T = std::remove_reference_t<decltype(valore)>;
            if constexpr (std::is_same_v<T, bool>) valore = valori.flag;
            else if constexpr (std::is_same_v<T, std::string>) valore = valori.testo;
            else if constexpr (std::is_same_v<T, double>) valore = valori.reale;
            else valore = valori.intero;
        },
        campo);
}

inline bool campoFlag(const session::CampoDesign& campo) {
    return std::holds_alternative<bool session::DesignState::*>(campo);
}

}  // namespace testing_support
