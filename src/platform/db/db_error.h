#pragma once
// A failed open, statement or field of the database, in the user's words.

#include <string>

#include "platform/basic/numbers.h"
#include "platform/db/error_text.h"

namespace db {

// A failed open or statement; the event boundary shows its text, which
// says in Italian what failed and why (error_text.h).
class DbError : public basic::RuntimeError {
public:
    // A fault of the program's own use of a connection.
    explicit DbError(const std::string& text) : basic::RuntimeError(text) {}
    // The engine refused: its result code and the cause in words.
    DbError(Operazione operazione, int code, Causa causa, const std::string& file)
        : basic::RuntimeError(testoErrore(operazione, causa, file)), code_(code), causa_(std::move(causa)) {}

    int code() const { return code_; }  // the engine's result code, 0 for the program's own faults
    // The engine's refusals end with the remedy and "nothing was saved".
    bool diceCosaFare() const override { return code_ != 0; }
    bool eUnaSituazione() const override { return causa_.situazione; }
    const Causa& causa() const { return causa_; }

private:
    int code_ = 0;
    Causa causa_;
};

}  // namespace db
