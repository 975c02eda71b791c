#pragma once
// The design at one moment: its state, the aggregate slots and every window
// of the design as it showed then. Back puts back the moment its window was
// shown; a step that fails puts back the moment before it.

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/window_snapshot.h"
#include "session/aggregate_slots.h"
#include "session/design_state.h"

namespace wizard {

struct Istantanea {
    session::DesignState stato;
    session::SlotAggregati slot;
    std::vector<forms::WindowSnapshot> finestre;  // the open windows of the design, in opening order
    std::string attiva;                           // the active window then, "" for none
};

std::shared_ptr<const Istantanea> fotografaDesign();
// The windows of the design that are open and not in the snapshot close;
// those in it open when they are not open, and every one takes back what
// it showed; then the state and the slots.
void ripristinaDesign(const Istantanea& istantanea);
// Closes every open window of the design.
void chiudiFinestreDesign();

}  // namespace wizard
