#pragma once
// Reading the reference tables: the first row of a look-up and its numbers,
// with a missing row or an empty field reported by table and key instead of
// being read as 0.

#include <string>

#include "platform/basic/numbers.h"
#include "platform/db/connection.h"

namespace rules {

// A reference row or value the rules cannot do without. The error boundary
// shows its text, and the undo of the step puts the design back as it was.
class DatoMancante : public basic::RuntimeError {
public:
    using basic::RuntimeError::RuntimeError;
};

// Which table and which key a look-up reads, for its messages.
struct Chiave {
    std::string tabella;
    std::string chiave;  // such as "Dmax >= 31.5"
};

// The rows of the look-up, or DatoMancante when there is none.
db::Recordset primaRiga(db::Connection& conn, const std::string& sql, const db::Params& params, const Chiave& chiave);
// A number of the current row; NULL or a blank text is DatoMancante.
double numero(const db::Recordset& rs, const std::string& campo, const Chiave& chiave);

// A number written for a key in a message, with "." whatever the locale.
std::string testoChiave(double valore);

}  // namespace rules
