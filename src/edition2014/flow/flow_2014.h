#pragma once
// The earlier edition's question flow: the codes its dispatcher handles
// otherwise or adds, and the question windows that it has of its own.

namespace edition2014 {

// Registers the earlier edition's own windows over the current ones of the
// same names, installs its dispatcher entries and its panel texts. Runs
// after the current edition's families are registered.
void registraFlusso2014();

}  // namespace edition2014
