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
        : basic::RuntimeError(testoErrore(operazione, causa, file)), operazione_(operazione), code_(code),
          causa_(std::move(causa)), file_(file) {}

    int code() const { return code_; }  // the engine's result code, 0 for the program's own faults
    // The engine's refusals end with what was left undone and the remedy.
    bool diceCosaFare() const override { return code_ != 0; }
    bool eUnaSituazione() const override { return causa_.situazione; }
    const Causa& causa() const { return causa_; }
    // The same refusal of the engine's, told as a failure of `operazione`,
    // of which the refused call was a part.
    DbError come(Operazione operazione) const { return code_ == 0 ? *this : DbError(operazione, code_, causa_, file_); }
    // The same refusal, with what it left undone in the caller's words.
    DbError conNonFatto(const std::string& nonFatto, Ripetibile ripetibile = Ripetibile::Si) const {
        return {testoErrore(operazione_, causa_, file_, nonFatto, ripetibile), *this};
    }

private:
    DbError(const std::string& text, const DbError& refusal)
        : basic::RuntimeError(text), operazione_(refusal.operazione_), code_(refusal.code_), causa_(refusal.causa_),
          file_(refusal.file_) {}

    Operazione operazione_ = Operazione::Lettura;
    int code_ = 0;
    Causa causa_;
    std::string file_;
};

}  // namespace db
