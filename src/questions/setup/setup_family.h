#pragma once
// The question windows of structure, curing, steam cycle and mineral addition: their rows and the codes of their
// answers.

namespace questions {

// Registers the windows of the family and the handlers of their codes.
void registraFamigliaImpostazione();

}  // namespace questions
