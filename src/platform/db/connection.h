#pragma once
// SQLite access: one
// open file, statements with bound parameters, transactions, and fully
// materialised results.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/basic/numbers.h"
#include "platform/db/error_text.h"
#include "platform/db/recordset.h"
#include "platform/db/value.h"

struct sqlite3;
struct sqlite3_stmt;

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
    const Causa& causa() const { return causa_; }

private:
    int code_ = 0;
    Causa causa_;
};

using Params = std::vector<Value>;

class Connection {
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens an existing database file (never creates one). Whether it is a
    // database at all shows at its first statement.
    void open(const std::string& path);
    void close();
    bool isOpen() const { return handle_ != nullptr; }
    // The engine may only read the file (its permissions, or its header):
    // known once a statement has read it.
    bool soloLettura() const;
    // Whether opening the path anew would give a connection like this one:
    // no transaction is under way, the path still names the file it opened
    // (not deleted, renamed or replaced), and the engine may write the file
    // as it could then (its permissions and its header allow writing).
    bool comeRiaperta() const;
    const std::string& path() const { return path_; }

    // Runs a query; every "?" is bound to the next parameter.
    Recordset query(const std::string& sql, const Params& params = {});
    // Runs a statement that returns no rows; the number of rows changed.
    long long execute(const std::string& sql, const Params& params = {});
    // Runs several statements without parameters (schema scripts).
    void executeScript(const std::string& sql);

    void begin();
    void commit();
    void rollback();

    // Puts the file in write-ahead-log mode, which stays with the file: a
    // commit is then one sync of the log instead of the four syncs of a
    // rollback journal, and every commit is on disk when it returns (the
    // synchronous level of every connection is FULL). A file the engine may
    // only read, or one another program holds locked, keeps its mode.
    void usaRegistroAnticipato();

private:
    // The open handle for a statement that reads or writes.
    sqlite3* pronto(bool scrittura);

    sqlite3* handle_ = nullptr;
    std::string path_;
    // The statements compiled on this connection, by their text, kept until
    // it closes: compiling one costs more than running most of them.
    std::unordered_map<std::string, sqlite3_stmt*> compilate_;
};

// Whether `path` names a file of a database that a connection of this
// process has open: the database itself or a file the engine keeps beside
// it (its write-ahead log and the log's index, its rollback journal), by
// its name or as the same file under another (a link). Nothing is opened:
// closing any handle of the process on such a file would drop the locks
// that the engine holds on it.
bool isFileOfOpenDatabase(const std::string& path);

// Commits at commit(), rolls back when left without it (an error midway
// leaves nothing half-written).
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Connection& connection_;
    bool done_ = false;
};

}  // namespace db
