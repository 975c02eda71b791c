#pragma once
// The question windows of consistency, transport, workability loss and remedies, sieve series, maximum size, aggregate
// type, water reducers and density: their rows and the codes of their answers.

namespace questions {

// Registers the windows of the family and the handlers of their codes.
void registraFamigliaLavorabilita();

}  // namespace questions
