#pragma once
// The requirements that follow from the exposure class: its minimum
// strength, its water/cement limit on the curve of the design, and the two
// limits that depend on entrained air.

namespace rules {

// rckCE, accValCE and valClasseEsposizione from the class; shows the class
// line, then RipristinaAcRckSel and the (a/c)1 line.
void calcolaDatiClasseEsp();
// ACRcksel and ACRiferimentoVap recomputed for the present air reduction;
// shows the (a/c)5 line when it is set.
void RipristinaAcRckSel();

}  // namespace rules
