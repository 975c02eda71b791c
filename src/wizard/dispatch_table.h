#pragma once
// The codes the dispatcher knows, each with the window it retires and the
// handler of its answer. A new question code is one more entry.

#include <span>
#include <string_view>

namespace wizard {

using Gestore = void (*)();

struct Codice {
    std::string_view codice;    // TabForm, compared exactly
    std::string_view finestra;  // retired by the prologue before the handler;
                                // "" where the handler retires windows itself or none
    Gestore gestore;
};

std::span<const Codice> tabellaCodici();

} // namespace wizard
