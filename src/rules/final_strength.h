#pragma once
// The final strength of a design read off the curve of the design at the
// governing ratio, and the two answers that settle it before the mix:
// no flexural requirement under steam curing, and the flexural strength.

namespace rules {

// rckFinale = the curve's strength at the governing ratio (lowered for air,
// times 1.3 for silica fume with 52.5 R, plus 1.3 on top of that when
// conSovrappiuFumo), never below rckSel + kDelta; exactly that when the
// required strength governs. Reads the design connection.
void rckFinaleDallaCurva(bool conSovrappiuFumo);

// The final strength under steam curing without flexural or tensile
// requirement; shows (a/c)min and the final strength.
void calcolaRckFinale();
// The flexural answer (FormResponse): the limit (a/c)4 and, under steam
// curing, the final strength; opens the next question.
void calcolaFlessionedashell();

} // namespace rules
