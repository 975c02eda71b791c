#pragma once
// The three question windows that answers of several families open. Each
// only makes its window visible, which opens it (and runs its Load) when it
// is not open.

namespace questions {

void aperturaFinestra13oLumo3();        // frmQuery13, impermeability
void apeturaFinestra16oLumo05();        // frmQuery16, consistency class
void aperturaFinestra19oSaltoVaglio();  // frmQuery19, sieve series

}  // namespace questions
