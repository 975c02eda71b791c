#pragma once
// The question windows of specimens, strengths after steam curing, strength class, acceptance control, impermeability,
// flexural and tensile strength, formwork removal: their rows and the codes of their answers.

namespace questions {

// Registers the windows of the family and the handlers of their codes.
void registraFamigliaResistenza();

}  // namespace questions
