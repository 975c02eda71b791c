#pragma once
// The question windows that the rules retire and open. Retiring a window
// goes through the wizard engine's window stack; the engine is built on the
// rules, so it installs that operation here when it starts.

#include <functional>
#include <string>

namespace rules {

// Pushes the answering window on the window stack, unloads it and unloads
// every stacked window.
using Ritiro = std::function<void(const std::string& finestra)>;
void impostaRitiro(Ritiro ritiro);

// Retires the window through the installed operation; without one it is a
// run-time error.
void ritiraFinestra(const std::string& finestra);
// Makes the window visible, which loads it.
void mostraFinestra(const std::string& finestra);
// Hides one control of an open window.
void nascondiControllo(const std::string& finestra, const std::string& controllo);

}  // namespace rules
