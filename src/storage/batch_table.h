#pragma once
// Table dosaggi, the rows behind the batch sheet of the design at work:
// every statement on it. Each program keeps its own rows on its design
// connection (session/connection.h), one sheet at a time: a title row, a
// mix row, a header row, one row per aggregate and a total row, told apart
// by the fields they fill.

#include <optional>

#include "platform/db/connection.h"
#include "platform/reports/batch_rows.h"

namespace storage {

class TabellaDosaggi {
public:
    explicit TabellaDosaggi(db::Connection& connection) : connection_(connection) {}

    // Replaces every row by those of the sheet, in one transaction.
    void scrivi(const reports::FoglioDosaggi& foglio);
    // The sheet the rows hold, as it was written (an admixture code without
    // blanks at either end); none when no sheet was written.
    std::optional<reports::FoglioDosaggi> foglio();

private:
    db::Connection& connection_;
};

}  // namespace storage
