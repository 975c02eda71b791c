#pragma once
// The user's direct choice of a known exposure class: whether the class is
// known, its family, the class, and the freeze-thaw class. Each method reads
// FormResponse, retires its window and opens the next one or closes the
// exposure questions.

#include <string>

#include "questions/exposure/class_requirements.h"
#include "session/design_state.h"

namespace questions {

// The family letter of a class answer (its second letter); '\0' when the
// answer is shorter.
char letteraFamiglia(const std::string& risposta);
// The class on the panel, the impermeability question, then the class's
// requirements the edition's way, which rewrite the panel line with the
// limit they derive.
void chiudiClasse(const EdizioneEsposizione& edizione);
// The class table's limit; a class the table lacks sets no limit rather
// than a ratio of 0.
double limiteClasse(const session::DesignState& s);

// The window with the classes of a family (A, C, D, S: the second letter
// of the answer); "" for any other letter.
std::string finestraFamiglia(char lettera);

void metodo0_5();                                      // "S": the families; otherwise the guided questions
void metodo1b();                                       // the family: X0 closes at once, XF goes to freeze-thaw
void metodo1b_x(const EdizioneEsposizione& edizione);  // the class of a family window
void metodo1b_x_f();                                   // the freeze-thaw class, "N" for none
void metodo0_3();                                      // no window sends its code: nothing to do

}  // namespace questions
