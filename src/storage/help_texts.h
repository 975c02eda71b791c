#pragma once
// The help texts, table Help: one text per window code, shared by the
// programs of both editions on one file. Where the table holds several
// rows for a code (a file filled by hand), the first is the code's text,
// shown and saved alike.

#include <optional>
#include <string>

#include "platform/db/connection.h"

namespace storage {

class TestiHelp {
public:
    explicit TestiHelp(db::Connection& connection) : connection_(connection) {}

    // The text stored for the window code; none when the code has no row.
    std::optional<std::string> testo(const std::string& finestra);
    // Stores the text as the code's, adding a row only for a code without
    // one: one write that takes the lock before it looks, so two programs
    // saving a new code at once leave one row, the text of the later save.
    void salva(const std::string& finestra, const std::string& testo);

private:
    db::Connection& connection_;
};

}  // namespace storage
