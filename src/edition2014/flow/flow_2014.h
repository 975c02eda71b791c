#pragma once
// The earlier edition's question flow: the codes its dispatcher handles
// otherwise or adds, and the question windows that it has of its own.

#include <span>
#include <vector>

#include "wizard/dispatch_table.h"
#include "wizard/question_row.h"

namespace edition2014 {

// Registers the earlier edition's own windows over the current ones of the
// same names, installs its dispatcher entries, its panel texts and its
// strength loss for entrained air. Runs after the current edition's
// windows are registered.
void registraFlusso2014();

// The dispatcher entries that replace, add or (without handler) remove codes.
std::span<const wizard::Codice> codiciFlusso2014();
// The question windows the earlier edition has otherwise or in addition.
std::vector<wizard::QuestionRow> finestreFlusso2014();

// The strength loss in % that entrained air counts in the earlier edition.
inline constexpr int kRiduzioneAerante2014 = 15;

} // namespace edition2014
