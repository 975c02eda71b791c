#pragma once
// Answers of the cement questions: the type, the CEM II addition, the
// designation and the strength class. Each runs after the dispatcher's
// prologue and reads FormResponse.

namespace questions {

void risposta4();      // "4": cement type
void risposta4_2();    // "4_2": CEM II addition
void risposta4_2_1();  // "4_2_1": slag
void risposta4_2_3();  // "4_2_3": natural or industrial pozzolana
void risposta4_2_4();  // "4_2_4": siliceous or calcareous fly ash
void risposta4_2_5();  // "4_2_5": burnt shale
void risposta4_2_6();  // "4_2_6": limestone
void risposta4_2_7();  // "4_2_7": composite CEM II
void risposta4_3();    // "4_3": CEM III
void risposta4_4();    // "4_4": CEM IV
void risposta4_5();    // "4_5": CEM V
// The 25 strength-class codes, one rule for all: the class and its code of
// the steam table are recorded, then the specimen question follows.
void rispostaClasseCemento();

}  // namespace questions
