#pragma once
// The dispatcher: every answer of every question window becomes design
// state here. A window stores its code in TabForm and its answer in
// FormResponse and calls formShell, which handles exactly that code: it retires the answering window, records the
// answer, calls the rules and the summary panel and opens the next question.

#include <string>

// The main window empties the stack through these as well.
#include "wizard/form_stack.h"

namespace wizard {

// Handles the code in TabForm. A code that no handler knows (wrong letter
// case, "", the keys of the windows that are no questions) does nothing.
void formShell();

// The prologue of an answer: the window goes on the form stack, then it and
// every stacked window are closed. After it no question window is open.
void prologo(const std::string& finestra);

}  // namespace wizard
