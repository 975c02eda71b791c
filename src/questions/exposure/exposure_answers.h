#pragma once
// Answers of the guided exposure questions. Each runs after the
// dispatcher's prologue and reads FormResponse; a leaf of the tree settles
// the class and its limit, shows it on the panel, opens the impermeability
// question and derives the class's requirements the edition's way: those
// answers take the edition (edizione).

#include "questions/exposure/class_requirements.h"

namespace questions {

void risposta1();                                             // "1": type of structure
void risposta1_1(const EdizioneEsposizione& edizione);        // "1_1": building interiors
void risposta1_1_4(const EdizioneEsposizione& edizione);      // "1_1_4": covered car parks
void risposta1_2(const EdizioneEsposizione& edizione);        // "1_2": industrial interiors
void risposta1_3(const EdizioneEsposizione& edizione);        // "1_3": external, coated?
void risposta1_3_n(const EdizioneEsposizione& edizione);      // "1_3_n": external, freeze-thaw?
void risposta1_3_n_s(const EdizioneEsposizione& edizione);    // "1_3_n_s": external, de-icing salts?
void risposta1_4();                                           // "1_4": buried or partly against soil
void risposta1_4_2();                                         // "1_4_2": part above ground coated?
void risposta1_4_2_n(const EdizioneEsposizione& edizione);    // "1_4_2_n": part above ground, freeze-thaw?
void risposta1_4_2_n_s();                                     // "1_4_2_n_s": part above ground, de-icing salts?
void risposta1_4_1();                                         // "1_4_1": sulphatic soil?
void risposta1_4_1_s();                                       // "1_4_1_s": sulphate content
void risposta1_4_1_s_1();                                     // "1_4_1_s_1": acid soil, with sulphate
void risposta1_4_1_s_x(const EdizioneEsposizione& edizione);  // "1_4_1_s_x": impermeable soil?
void risposta1_4_1_n(const EdizioneEsposizione& edizione);    // "1_4_1_n": acid soil, without sulphate
void risposta1_5(const EdizioneEsposizione& edizione);        // "1_5": marine structures
void risposta1_5_1(const EdizioneEsposizione& edizione);      // "1_5_1": near the sea, freeze-thaw?
void risposta1_5_3(const EdizioneEsposizione& edizione);      // "1_5_3": semi-submerged, freeze-thaw?
void risposta1_6();                                           // "1_6": hydraulic works
void risposta1_6_4();                                         // "1_6_4": agents of aggressive water
// "1_6_13" and "1_6_4_x": freeze-thaw of a hydraulic work.
void rispostaGeloIdraulico(const EdizioneEsposizione& edizione);

}  // namespace questions
