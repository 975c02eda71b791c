#pragma once
// Every family of question windows of the current edition, on the wizard
// engine.

namespace questions {

// Starts the engine and registers each family's windows and codes.
void registraFamiglie();

}  // namespace questions
