#pragma once
// The earlier edition's consistency answer and its maximum aggregate size,
// asked at once (one sieve series) and looked up by the exact size.

#include <vector>

#include "wizard/question_row.h"

namespace edition2014 {

void metodo_16();     // "16": consistency class, slump at placing on the panel
void metodo_19();     // "19": maximum aggregate size
void risposta19_x();  // "19_x": aggregate type

// frmQuery19, the maximum-size question with its cover check.
std::vector<wizard::QuestionRow> finestreAggregati2014();

}  // namespace edition2014
