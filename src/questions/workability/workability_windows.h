#pragma once
// The question windows of consistency, transport and workability loss, and
// those of the aggregates, the water reducers and the aggregate density.

#include <span>

#include "wizard/question_row.h"

namespace questions {

// frmQuery16 to frmQuery18_SA.
std::span<const wizard::QuestionRow> finestreLavorabilita();
// frmQuery19 to frmQuery21.
std::span<const wizard::QuestionRow> finestreAggregati();

}  // namespace questions
