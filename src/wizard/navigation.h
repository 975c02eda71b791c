#pragma once
// The two codes that are no questions: "0" starts a design, "IND" is the
// Back button; and the end of a design, which a new one, a saved one
// loaded and the end of the program share.

#include "sheets/report_windows.h"

namespace wizard {

// The design in progress ends: its report viewers close first, with their
// closing steps (questions included), then every window of the design,
// and the stack empties. The design state stays as it is.
void concludiDesign(sheets::FineDesign fine);

// "0": the earlier design ends (concludiDesign) and the summary panel
// shows again as at the start of the program; the design state goes back
// to its new-design values, then the start values of the run and the first
// question the families named (the start window closes). Nothing is
// pushed.
void nuovoDesign();
// "IND": the window answered last is shown again, and the design (state,
// panel, every window of the design) is put back as it was when that
// window was shown. At depth 0 nothing happens.
void indietro();

}  // namespace wizard
