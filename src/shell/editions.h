#pragma once
// The windows each program edition is made of.

#include "shell/startup.h"

namespace shell {

// Registers every window class of the edition.
void registerEdition(Edition edition);
// Opens the main window (its Load runs the start-up) and the start window.
void openMainWindow(Edition edition);

} // namespace shell
