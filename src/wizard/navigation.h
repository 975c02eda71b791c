#pragma once
// The two codes that are no questions: "0" starts a design, "IND" is the
// Back button.

namespace wizard {

// "0": the design state and the stack back to their new-design values, then
// the start values of the run and the first question (frmQuery2). Nothing
// is pushed and no question window is closed.
void nuovoDesign();
// "IND": the window answered last is shown again, opened anew, and the
// governing ratio takes its one saved previous value. At depth 0 nothing
// happens.
void indietro();

} // namespace wizard
