#pragma once
// Starting the wizard engine for a program: the code table with the
// engine's own codes, the undo around every event and the windows a design
// starts from. The families of question windows register after it.

#include "wizard/start_windows.h"

namespace wizard {

void avviaMotore(Partenza partenza);

}  // namespace wizard
