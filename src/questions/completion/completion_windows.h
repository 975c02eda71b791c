#pragma once
// The question windows that close a design: its name and the summary sheet,
// the ideal curve, the number and the codes of the aggregates, and the
// after-mix menu.

#include <span>

#include "wizard/question_row.h"

namespace questions {

// frmQuery22 to frmQuery28.
std::span<const wizard::QuestionRow> finestreCompletamento();

}  // namespace questions
