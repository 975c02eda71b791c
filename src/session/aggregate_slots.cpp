/*
 * Reaches the aggregate slots kept as a part of the current session.
 */
#include "session/aggregate_slots.h"

#include "session/session.h"

namespace session {

SlotAggregati& slotAggregati() { return Session::current().parte<SlotAggregati>(); }

}  // namespace session
