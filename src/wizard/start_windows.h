#pragma once
// The windows a design starts from, named by the families when the engine
// starts; a new design shows them.

#include <string>

namespace wizard {

struct Partenza {
    std::string finestraDiAvvio;  // on screen at start-up, before any design
    std::string primaDomanda;     // the first question of every design
};

void fissaPartenza(Partenza partenza);
// The windows given at the start of the engine.
const Partenza& partenza();

}  // namespace wizard
