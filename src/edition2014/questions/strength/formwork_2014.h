#pragma once
// The chloride-class question, which follows the formwork answers in the
// earlier edition.

#include <vector>

#include "wizard/question_row.h"

namespace edition2014 {

void domandaCloruro();  // shows frmQuery15b
void metodo_15b();      // "15b": the chloride class into CloruroVal

// The chloride classes offered: 0.20 and 0.40 for reinforced structures,
// 0.10 and 0.20 for prestressed ones.
struct ClassiCloruro {
    const char* prima;
    const char* seconda;
};
ClassiCloruro classiCloruro(bool armatura);

// frmQuery15_x_x_n (its Load keeps the question's "(Rcm)") and frmQuery15b.
std::vector<wizard::QuestionRow> finestreScassero2014();

}  // namespace edition2014
