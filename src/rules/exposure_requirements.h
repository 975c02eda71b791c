#pragma once
// The requirements that follow from the exposure class: its minimum
// strength, its water/cement limit on the curve of the design, and the two
// limits that depend on entrained air.

namespace rules {

// rckCE, accValCE and valClasseEsposizione from the class, then the
// edition's RipristinaAcRckSel, whose steam limit it returns.
double calcolaDatiClasseEsp();
// ACRcksel and ACRiferimentoVap recomputed for the present air reduction.
// Returns the steam limit restored: below 2 a limit to show, 0 none, after
// which both steam limits (ACRiferimentoVap and rapACScassero) hold 2.
double RipristinaAcRckSel();

}  // namespace rules
