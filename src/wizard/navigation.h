#pragma once
// The two codes that are no questions: "0" starts a design, "IND" is the
// Back button.

namespace wizard {

// "0": every window of the earlier design closes (its report viewers first,
// with their closing steps) and the summary panel
// shows again as at the start of the program; the design state and the
// stack go back to their new-design values, then the start values of the
// run and the first question (frmQuery2). Nothing is pushed.
void nuovoDesign();
// "IND": the window answered last is shown again, and the design (state,
// panel, every window of the design) is put back as it was when that
// window was shown. At depth 0 nothing happens.
void indietro();

}  // namespace wizard
