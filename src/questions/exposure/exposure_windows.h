#pragma once
// The question windows of the exposure class.

#include <span>

#include "wizard/question_row.h"

namespace questions {

std::span<const wizard::QuestionRow> finestreEsposizione();

}  // namespace questions
