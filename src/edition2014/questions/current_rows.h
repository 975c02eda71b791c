#pragma once
// A current-edition window row to start an earlier-edition row from.

#include <span>
#include <string_view>

#include "wizard/question_row.h"

namespace edition2014 {

// The row of the window named `nome`; a run-time error when there is none.
wizard::QuestionRow rigaCorrente(std::span<const wizard::QuestionRow> righe, std::string_view nome);

}  // namespace edition2014
