#pragma once
// The stack of the question windows answered in the current design, oldest
// first, which Back walks down one window at a time. An entry keeps the
// window's name and the design as it was when that window was shown, so
// that Back can put it back.

#include <memory>
#include <string>
#include <vector>

#include "platform/basic/numbers.h"
#include "wizard/design_snapshot.h"

namespace wizard {

inline constexpr int kFormSlots = 121;

struct VoceForm {
    std::string finestra;
    std::shared_ptr<const Istantanea> mostrata;  // the design when the window was shown
};

struct PilaForm {
    std::vector<VoceForm> voci;
};

// A window that keeps the design as it showed it (the question windows do):
// its entry takes that design rather than the one of the moment.
class DesignMostrato {
public:
    // Null until the window has been on screen at the end of an event.
    virtual std::shared_ptr<const Istantanea> comeMostrata() const = 0;

protected:
    ~DesignMostrato() = default;
};

// Push: the window goes on top, with the design as it was when the window
// was shown. With 121 entries the oldest is dropped, so the stack keeps the
// latest 121 windows and Back still walks the recent ones.
void caricaForm(const std::string& finestra);
// Closes the window of each entry, oldest first; the stack stays as it is.
void disallocaForm();
// The pop of Back: takes the entry on top off the stack and returns it. At
// depth 0 nothing changes and an entry without window comes back.
VoceForm ritornaForm();
// Takes the window's own entries off the top of the stack, so that Back
// reaches the question that led to it.
void scartaDallaCima(const std::string& finestra);
// Emptying at a new design, and at start-up, Carica and Aggregati: the
// depth goes to 0. No window is closed.
void rilasciaForm();

// The depth: the number of windows on the stack.
basic::Integer contaForm();

// The whole stack, for putting it back when a step fails.
PilaForm pilaForm();
void ripristinaPilaForm(const PilaForm& pila);

}  // namespace wizard
