#pragma once
// Starting the wizard engine for a program: the code table with the
// engine's own codes and the undo around every event. The families of
// question windows register after it.

namespace wizard {

void avviaMotore();

}  // namespace wizard
