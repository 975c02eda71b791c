#pragma once
// The last two questions before the aggregates: saving the design under a
// name (question 22) and printing its summary sheet (question 23), with the
// design record of the edition. The dispatcher has already retired the
// answering window.

#include "storage/design_record.h"

namespace questions {

// Question 22: the answer, without the blanks around it and in capitals,
// is the design's name (nomeFile). "N" leaves the design unsaved as
// "momentaneo"; any other answer is the name the design is saved under in
// MIXFILE (replacing a design of that name only once the user confirms). A
// name stored with blanks by an older build keeps them when it is loaded:
// it is used as it stands. Then question 23, or question 22 again after a
// refusal.
void caso_22(const storage::RigaMix& riga);
// Question 23: "S" asks for the aggregate details after the sheet, "N"
// closes the summary panel; either way the design is written into stampa
// and the summary sheet opens.
void caso_23(const storage::RigaMix& riga);

}  // namespace questions
