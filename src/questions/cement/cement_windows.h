#pragma once
// The question windows of the cement: the type, the CEM II addition, the
// designation and the strength class of each designation.

#include <span>

#include "wizard/question_row.h"

namespace questions {

std::span<const wizard::QuestionRow> finestreCemento();

}  // namespace questions
