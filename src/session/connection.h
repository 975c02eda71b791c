#pragma once
// The design connection kept by the main window, and the connections of
// single operations on the configured database: the idle design connection
// borrowed, or one of their own. An open that finds no file at the path
// (its folder renamed, a link in a loop) is refused as for a file
// replaced under the running program.

#include <memory>
#include <string>

#include "platform/db/connection.h"

namespace session {

// The design connection (opened by Nuovo, Carica, Aggregati, loading and
// printing a design). Using it before it is opened is a run-time error. It
// holds this program's rows of the sheets' tables (stampa, Grafico,
// dosaggi), which are written and read through it alone; a new design
// connection takes them over.
db::Connection& cnn1();
bool designConnectionOpen();
// Opens the design connection on the configured database, releasing the
// previous one; an open one that a new open would only repeat is kept.
void apriConnessioneDesign();

// A connection of its own on the configured database (kind 1 is the only
// kind there is), for the operation that opens it: an open that fails is
// told as a failed opening, or as a failed write (nothing saved) for a
// write that opens it.
void apriConnessione(std::unique_ptr<db::Connection>& conn, const std::string& database,
                     db::Operazione operazione = db::Operazione::Apertura);
void chiudiConnessione(std::unique_ptr<db::Connection>& conn);

// The connection of one operation (a look-up, a stored chart, a help text)
// on the configured database. Opening a connection costs more than most
// look-ups (the engine reads the whole schema again), so it is the design
// connection when that is open on the configured file and a new open would
// only repeat it (Connection::comeRiaperta: idle, same file, as writable):
// it then reads what is committed, as a connection of its own would.
// Otherwise it is a connection of its own, closed when the operation ends.
class ConnessioneOperazione {
public:
    // `Scrittura` for an operation that saves: an open of its own that fails
    // is told as a write that saved nothing.
    explicit ConnessioneOperazione(db::Operazione operazione = db::Operazione::Apertura);
    ~ConnessioneOperazione();
    ConnessioneOperazione(const ConnessioneOperazione&) = delete;
    ConnessioneOperazione& operator=(const ConnessioneOperazione&) = delete;
    db::Connection& operator*() const { return *connection_; }
    db::Connection* operator->() const { return connection_; }

private:
    std::unique_ptr<db::Connection> propria_;
    db::Connection* connection_ = nullptr;
};

}  // namespace session
