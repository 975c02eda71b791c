#pragma once
// The stack of the question windows answered in the current design, oldest
// first, which Back walks down one window at a time. A slot keeps the
// window's name only: a window taken from the stack is opened anew and runs
// its Load again.

#include <string>

#include "platform/basic/numbers.h"

namespace wizard {

inline constexpr int kFormSlots = 121;

// Push: the window goes into the slot at the depth and the depth grows by
// one. With every slot taken the oldest entry is dropped, so the stack
// keeps the latest 121 windows and Back still walks the recent ones.
void caricaForm(const std::string& finestra);
// Closes the window of each slot below the depth, oldest first; the depth
// and the slots stay as they are.
void disallocaForm();
// The pop of Back: releases the slot at the depth, lowers the depth and
// returns the window now on top. At depth 0 nothing changes and "" comes
// back.
std::string ritornaForm();
// Emptying at a new design: releases the slots up to the depth (that slot
// included) and sets the depth to 0. No window is closed.
void rilasciaForm();
// Emptying at start-up, Carica and Aggregati: the depth goes to 0 and the
// slots keep what they hold until pushes overwrite them.
void azzeraContaForm();

// The depth: the number of windows on the stack.
basic::Integer contaForm();

} // namespace wizard
