#pragma once
// The earlier edition's strength answers: the standard deviation of
// control B (the margin added uncut), impermeability with its own cover,
// and the flexural and tensile requirement under its own words and final
// strength.

#include <vector>

#include "wizard/question_row.h"

namespace edition2014 {

void risposta5();       // "5": cubes or cylinders ("Cylinder")
void risposta12B();     // "12_B": rck28 = Int(rckSel + kDelta)
void risposta13();      // "13": impermeability, then the cover
void risposta14();      // "14": "Flessione", "Trazione" or neither
void risposta14_1_1();  // "14_1_1": the flexural value
void risposta14_2_1();  // "14_2_1": the tensile value

// frmQuery11 (single-spaced classes, the air warning) and frmQuery12_B
// (a whole deviation from 2 to 10).
std::vector<wizard::QuestionRow> finestreResistenza2014();

}  // namespace edition2014
