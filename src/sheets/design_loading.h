#pragma once
// Reading a saved design back: its MIXFILE row, and the design that row
// gives.

#include <string>

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "session/design_state.h"
#include "storage/design_record.h"

namespace sheets {

// The MIXFILE row saved under that name (names compare without regard to
// case); no row for an empty name.
db::Recordset rigaSalvata(db::Connection& connection, const std::string& name);

// The design the current row gives, read with the edition's record over
// the fields of `design` that the row does not carry, with the details of
// its aggregates asked. A value no design holds is refused with the
// RuntimeError of RigaMix::leggi.
session::DesignState designSalvato(const db::Recordset& row, const storage::RigaMix& riga, session::DesignState design);

}  // namespace sheets
