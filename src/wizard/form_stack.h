#pragma once
// The stack of the question windows answered in the current design, oldest
// first, which Back walks down one window at a time. A slot keeps the
// window's name and the design as it was when that window was shown, so
// that Back can put it back.

#include <array>
#include <memory>
#include <string>

#include "platform/basic/numbers.h"
#include "wizard/design_snapshot.h"

namespace wizard {

inline constexpr int kFormSlots = 121;

struct VoceForm {
    std::string finestra;
    std::shared_ptr<const Istantanea> mostrata;  // the design when the window was shown
};

struct PilaForm {
    std::array<VoceForm, kFormSlots> slot;
    int conta = 0;
};

// Push: the window goes into the slot at the depth, with the design as it
// was when the window was shown, and the depth grows by one. With every
// slot taken the oldest entry is dropped, so the stack keeps the latest 121
// windows and Back still walks the recent ones.
void caricaForm(const std::string& finestra);
// Closes the window of each slot below the depth, oldest first; the depth
// and the slots stay as they are.
void disallocaForm();
// The pop of Back: releases the slot at the depth, lowers the depth and
// returns the entry now on top. At depth 0 nothing changes and an entry
// without window comes back.
VoceForm ritornaForm();
// Takes the window's own entries off the top of the stack, so that Back
// reaches the question that led to it.
void scartaDallaCima(const std::string& finestra);
// Emptying at a new design: releases the slots up to the depth (that slot
// included) and sets the depth to 0. No window is closed.
void rilasciaForm();
// Emptying at start-up, Carica and Aggregati: the depth goes to 0 and the
// slots keep what they hold until pushes overwrite them.
void azzeraContaForm();

// The depth: the number of windows on the stack.
basic::Integer contaForm();

// The whole stack, for putting it back when a step fails.
PilaForm pilaForm();
void ripristinaPilaForm(const PilaForm& pila);

} // namespace wizard
