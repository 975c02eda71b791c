#pragma once
// The side panel that lists the steam-cured strengths entered so far, on
// screen while the steam strength questions are asked. The dispatcher
// writes into it (which opens and shows it) and closes it.

namespace questions {

inline constexpr const char* nomePannelloVapore = "frmInformationVap";

// Registers the panel's window name with the application.
void registraPannelloVapore();

}  // namespace questions
