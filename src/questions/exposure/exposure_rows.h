#pragma once
// The exposure windows by branch, and what their rows share: the yes/no
// question, and the Loads that clear the panel's class line and switch air
// entrainment off.

#include <functional>
#include <string>
#include <vector>

#include "wizard/question_row.h"

namespace questions::esposizione {

std::vector<wizard::QuestionRow> finestreInterni();        // 1_1, 1_1_4, 1_2
std::vector<wizard::QuestionRow> finestreEsterneMarine();  // 1_3..., 1_5...
std::vector<wizard::QuestionRow> finestreTerreno();        // 1_4...
std::vector<wizard::QuestionRow> finestreIdrauliche();     // 1_6...
std::vector<wizard::QuestionRow> finestreSceltaDiretta();  // 0_5, 1B...

// Load: the class line of the summary panel emptied.
void svuotaRigaClasse();
// Load of the freeze-thaw questions that start without entrained air: the
// class line emptied, additivoAerante off (the reduction stays).
void svuotaRigaClasseSenzaAria();

// A question answered S or N in the answer box, with no options.
wizard::QuestionRow domandaSiNo(std::string codice, std::string titolo, std::string testo, std::string nota,
                                std::function<void()> caricamento = svuotaRigaClasse);

}  // namespace questions::esposizione
