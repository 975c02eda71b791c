#pragma once
// The design a saved design's row gives when it is read back.

#include "platform/db/recordset.h"
#include "session/design_state.h"
#include "storage/design_record.h"

namespace sheets {

// The design the current row gives, read with the edition's record over
// the fields of `design` that the row does not carry, with the details of
// its aggregates asked. A value no design holds is refused with the
// storage::MixNonCaricabile of RigaMix::leggi.
session::DesignState designSalvato(const db::Recordset& row, const storage::RigaMix& riga, session::DesignState design);

}  // namespace sheets
