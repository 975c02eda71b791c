#pragma once
// The question windows of the exposure class, guided or chosen directly: their rows and the codes of their answers.

namespace questions {

// Registers the windows of the family and the handlers of their codes.
void registraFamigliaEsposizione();

}  // namespace questions
