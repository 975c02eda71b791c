#pragma once
// The last two questions before the aggregates: saving the design under a
// name (question 22) and printing its summary sheet (question 23). The
// dispatcher has already retired the answering window.

#include <string>

#include "storage/design_record.h"

namespace sheets {

// Question 22: "N" leaves the design unsaved as "momentaneo"; any other
// answer is the name the design is saved under in MIXFILE (replacing a
// design of that name only once the user confirms). Then question 23, or
// question 22 again after a refusal.
void caso_22();
void caso_22Con(const storage::RigaMix& riga);
// Question 23: "S" asks for the aggregate details after the sheet, "N"
// closes the summary panel; either way the design is written into stampa
// and the summary sheet opens.
void caso_23();
void caso_23Con(const storage::RigaMix& riga);
// Writes the design in memory into stampa, in place of the row there, and
// opens its summary sheet (question 23 and loading a saved design).
void stampaRiepilogo(const storage::RigaMix& riga);

// The longest design name that NOMEMIX holds, in characters.
inline constexpr int kLunghezzaNomeMix = 50;

}  // namespace sheets
