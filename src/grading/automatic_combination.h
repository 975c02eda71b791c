#pragma once
// The automatic combination of the chosen aggregates against the design's
// ideal curve: slots loaded and sorted, combined two at a time, volume and
// weight percentages derived, and the chart rows rewritten.

#include <optional>
#include <string>

#include "grading/combination_step.h"
#include "platform/basic/numbers.h"

namespace grading {

// The Bolomey constant A by consistency class and aggregate type.
basic::Integer costanteBolomey(basic::Integer slumpGet, const std::string& Aggregato);
// The ideal curve the design asks for (grafico "Fuller", "Bolomey" or
// "Cubica", exact text); none for any other text.
std::optional<CurvaIdeale> curvaDelDesign();

// Runs the combination for the codes in codiciAggregati on the design
// connection and rewrites table Grafico. The caller shows the chart next
// (sheets::richiamaGrafico).
void ricavaDatiFinali();

}  // namespace grading
