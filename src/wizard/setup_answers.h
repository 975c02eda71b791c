#pragma once
// Answers of the first questions of a design: structure, curing, the steam
// cycle and the mineral addition. Each runs after the dispatcher's prologue
// and reads FormResponse.

namespace wizard {

void risposta2();     // "2": reinforced or prestressed structure
void risposta3();     // "3": natural or steam curing
void risposta3V();    // "3_V": pre-curing time
void risposta3VX();   // "3_V_X": heating rate
void risposta3VXX();  // "3_V_X_X": steady temperature
// "3_5": fly ash or silica fume; the four addition mixes fix the cement and
// skip the cement questions.
void Caso3_5();

} // namespace wizard
