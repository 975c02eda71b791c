#pragma once
// Touches a window's Load gives the template's layout where a window looks
// otherwise: a control's place, colour or font.

#include <initializer_list>
#include <optional>
#include <string>

#include "platform/forms/control.h"
#include "wizard/question_row.h"

namespace questions {

struct Ritocco {
    std::string controllo{};
    std::optional<wizard::Posto> posto{};
    std::optional<forms::Color> colore{};
    std::optional<forms::Font> carattere{};
};

forms::Font caratterePunti(double size, bool bold = false);

// Applies the touches to the window now loading.
void ritocca(const std::string& finestra, std::initializer_list<Ritocco> ritocchi);

}  // namespace questions
