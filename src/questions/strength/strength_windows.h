#pragma once
// The question windows of the specimen shape, the steam-cured strengths,
// the strength class, acceptance control, impermeability, flexural and
// tensile strength and formwork removal.

#include <span>

#include "wizard/question_row.h"

namespace questions {

std::span<const wizard::QuestionRow> finestreResistenza();

}  // namespace questions
