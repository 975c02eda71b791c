#pragma once
// The rows of the completion windows, one group per file, gathered by
// finestreCompletamento().

#include <vector>

#include "wizard/question_row.h"

namespace questions {

std::vector<wizard::QuestionRow> righeSalvataggio();   // frmQuery22, frmQuery23
std::vector<wizard::QuestionRow> righeAggregatiMix();  // frmQuery24, frmQuery26, frmQuery27
std::vector<wizard::QuestionRow> righeMenuFinale();    // frmQuery28

// The answer bar of a completion window where the template would place it
// otherwise: the label, the box and the buttons at their tops, the box of
// the given width.
void collocaBarraRisposta(const char* finestra, int topRisposta, int topPulsanti, int larghezzaBox);

}  // namespace questions
