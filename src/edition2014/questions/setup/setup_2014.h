#pragma once
// The earlier edition's set-up answers: the structure and the steam cycle
// store and show the texts of that edition.

namespace edition2014 {

void risposta2();    // "2": reinforced or prestressed
void risposta3V();   // "3_V": pre-curing time
void risposta3VX();  // "3_V_X": heating rate

}  // namespace edition2014
