#pragma once
// The undo of the wizard, installed in the application: every event starts
// from a snapshot of the design that a failure puts back; after an event the
// summary panel shows the design state, and a question window that has come
// on screen keeps the design as it showed it, for Back.

namespace wizard {

void installaAnnullamento();

}  // namespace wizard
