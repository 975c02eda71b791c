#pragma once
// The codes the dispatcher knows, each with the handler of its answer and
// the window that sends it. The engine knows "0" and "IND"; every family of
// question windows registers the codes of its windows, and the earlier
// edition overlays its own.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wizard {

using Gestore = void (*)();

struct Codice {
    std::string_view codice;  // TabForm, compared exactly
    Gestore gestore;          // nullptr in an overlay: the code is unknown there
    // The dispatcher retires the code's window (the prologue) before the
    // handler; false where the handler retires windows itself, or none.
    bool ritira = true;
};

// Adds the codes of a family; the codes of all families are distinct.
void registraCodici(std::span<const Codice> codici);
// Another edition's entries, looked up before the table: an entry replaces
// the table's entry of the same code or adds a code; an entry without
// handler makes its code unknown.
void sovrapponiCodici(std::span<const Codice> codici);
void rimuoviSovrapposizione();
// The entry the dispatcher uses for a code, or nullptr.
const Codice* cercaCodice(std::string_view codice);
// Every code with a handler in force, overlay included.
std::vector<std::string_view> codiciInVigore();

// The window of a code, which the dispatcher retires before its handler:
// the window of the code's question row registered last, or nullptr.
void assegnaFinestra(std::string_view codice, const std::string& finestra);
const std::string* finestraDelCodice(std::string_view codice);

}  // namespace wizard
