#pragma once
// The question windows of consistency, transport and workability loss, and
// those of the aggregates, the water reducers and the aggregate density.

#include <span>
#include <vector>

#include "platform/basic/numbers.h"
#include "rules/mix_quantities.h"
#include "wizard/question_row.h"

namespace questions {

// The caption that lists the maximum sizes a design may take: the smaller
// ones for a self-compacting mix, else those of the sieve series.
const char* descrizioneDiametri(basic::Integer slumpCent, basic::Integer serie);

// frmQuery16 to frmQuery18_SA.
std::span<const wizard::QuestionRow> finestreLavorabilita();
// frmQuery19 to frmQuery21.
std::span<const wizard::QuestionRow> finestreAggregati();
// frmQuery20 to frmQuery20_SA: their Load shows the mix without a water
// reducer, the quantities worked out by the edition's way.
std::vector<wizard::QuestionRow> finestreRiduttori(rules::RigaAcqua rigaAcqua);

}  // namespace questions
