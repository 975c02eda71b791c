#pragma once
// The second half of the new-design step, after the state's reset: the
// start values of the requirements, the panel cleared and the first
// question of a design shown.

namespace rules {

// Clears the panel's exposure-class line, closes the start window
// frmQuery1 when open, shows the structure question frmQuery2, restores
// the standard, counters and limits (DesignState::riordinaValoriIniziali)
// and gives the panel's result lines their normal colour.
void riordinadatiIniziali();

}  // namespace rules
