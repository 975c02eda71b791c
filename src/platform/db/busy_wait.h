#pragma once
// Another program's lock on the database: how long a statement waits for
// it before it is refused, and how many such waits the program began. A
// refused action costs the user one wait, so the readiness of a connection
// runs as part of the statement it readies, and checks that may give up
// (the journal mode) do not wait at all.

#include <chrono>

namespace db {

// 5 s unless set (tests shorten it).
void impostaAttesaSeOccupato(std::chrono::milliseconds attesa);

// The waits for another program's lock that the program's connections
// began, each lock met counted once however long it was waited for.
long long atteseSeOccupato();

}  // namespace db
