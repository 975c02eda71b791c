#pragma once
// The question windows of structure, curing, the steam cycle and the
// mineral addition.

#include <span>

#include "wizard/question_row.h"

namespace questions {

std::span<const wizard::QuestionRow> finestreImpostazione();

}  // namespace questions
