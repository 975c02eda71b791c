#pragma once
// Every question window built so far, registered with the application.

namespace wizard {

// Registers the question windows of every subsystem and hands the rules
// the engine's way of retiring an answering window (the prologue), which
// they use for the codes whose handling lies with them.
void registerQuestionWindows();

} // namespace wizard
