#pragma once
// The earlier edition's exposure answers: external structures with de-icing
// salts, and the direct choice, which asks freeze-thaw and de-icing salts
// as two yes/no questions and derives XF3 or XF4 from them. Every class
// settled takes this edition's air loss and restored limits.

#include <vector>

#include "edition2014/mix/strength_classes.h"
#include "questions/exposure/class_requirements.h"
#include "wizard/question_row.h"

namespace edition2014 {

// This edition's way of settling a class: 15 % for entrained air, and its
// own restoring of the strength limits.
inline constexpr questions::EdizioneEsposizione kEsposizione2014{kRiduzioneAerante2014, RipristinaAcRckSel};

void risposta1_3_n_s();  // "1_3_n_s": XF4 with de-icing salts, else XF3
void metodo1b();         // "1B": the family; XF goes to the de-icing salts
void metodo1b_x_f();     // "1B_X_F": freeze-thaw? N settles the class
void metodo1b_x_f_x();   // "1B_X_F_X": de-icing salts, XF4 or XF3 joined

// frmQuery1B_X_F and frmQuery1B_X_F_X; frmQuery1_4, which also empties the
// structure line.
std::vector<wizard::QuestionRow> finestreEsposizione2014();

}  // namespace edition2014
