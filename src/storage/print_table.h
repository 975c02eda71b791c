#pragma once
// Table stampa, the row behind the summary sheet of the design at work:
// every statement on it. Each program keeps its own rows on its design
// connection (session/connection.h), one design at a time.

#include <vector>

#include "platform/db/connection.h"
#include "platform/reports/summary_row.h"
#include "session/design_state.h"
#include "storage/design_record.h"

namespace storage {

class TabellaStampa {
public:
    explicit TabellaStampa(db::Connection& connection) : connection_(connection) {}

    // Writes the design under its name (nomeFile) as the edition's record
    // prints it, in place of every row that has a name, in one transaction;
    // rows without a name stay.
    void scrivi(const session::DesignState& design, const RigaMix& riga);
    // The rows, in the order they were written.
    std::vector<reports::RigaRiepilogo> righe();

private:
    db::Connection& connection_;
};

}  // namespace storage
