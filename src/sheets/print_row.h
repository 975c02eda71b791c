#pragma once
// The row of stampa that a design's summary sheet prints.

#include "platform/db/connection.h"
#include "session/design_state.h"
#include "storage/design_record.h"

namespace sheets {

// Writes the design into stampa under its name, in place of the row there,
// in one transaction.
void scriviRiepilogo(db::Connection& connection, const session::DesignState& design, const storage::RigaMix& riga);

}  // namespace sheets
