#pragma once
// The question windows of cement type, designation and strength class: their rows and the codes of their answers.

namespace questions {

// Registers the windows of the family and the handlers of their codes.
void registraFamigliaCemento();

}  // namespace questions
