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

// Another edition's entries, looked up before the table above: an entry
// replaces the table's entry of the same code or adds a code; an entry
// without handler makes its code unknown.
void sovrapponiCodici(std::span<const Codice> codici);
void rimuoviSovrapposizione();
// The entry the dispatcher uses for a code, or nullptr.
const Codice* cercaCodice(std::string_view codice);

} // namespace wizard
