#pragma once
// The windows each program edition is made of.

namespace shell {

// Registers every window class of the session's edition.
void registerEdition();
// Opens the main window (its Load runs the start-up) and the start window.
void openMainWindow();

}  // namespace shell
