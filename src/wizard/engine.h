#pragma once
// Starting the wizard engine for a program: the code table with the
// engine's own codes, the undo around every event and the windows a design
// starts from. The families of question windows register after it.

#include <string>

namespace wizard {

// The windows a design starts from, named by the families.
struct Partenza {
    std::string finestraDiAvvio;  // on screen at start-up, before any design
    std::string primaDomanda;     // the first question of every design
};

void avviaMotore(Partenza partenza);
// The windows given at the start of the engine.
const Partenza& partenza();

}  // namespace wizard
