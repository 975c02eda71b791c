#pragma once
// The question windows of the design's name and summary, the ideal curve, the aggregates, the after-mix menu and its
// sheets: their rows and the codes of their answers.

namespace questions {

// Registers the windows of the family and the handlers of their codes.
void registraFamigliaCompletamento();

}  // namespace questions
