#pragma once
// A modal dialog of the program (a message box, the file and print
// dialogs) in front with the keyboard while it is open, and the keyboard
// back in the window it came over once it closes: without a window
// manager nothing else moves the activation either way.

class QDialog;

namespace qtui {

// Runs the dialog modally; its result.
int execInFront(QDialog& dialog);

}  // namespace qtui
