#pragma once
// The rows of the question windows in force: each registered as a window
// class under its window's name, which every row carries, and as the
// window of its code; a later row of the same name (the earlier edition's)
// takes its place.

#include <memory>
#include <vector>

#include "wizard/question_row.h"

namespace wizard {

// The rows are taken over, not copied again.
void registraDomande(std::vector<QuestionRow> righe);
// The rows in force, one per window name.
std::vector<std::shared_ptr<const QuestionRow>> righeInVigore();

}  // namespace wizard
