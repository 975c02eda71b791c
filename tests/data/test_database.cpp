/*
 * Wraps one SQLite connection for tests, opened either read-only on a file or as a writable
 * in-memory copy of another connection. rows() prepares a single statement, binds parameters from
 * position 1, steps through every result row, converts each column into a Value variant and
 * finalizes before returning or throwing. numbers() and texts() build on rows() and keep only the
 * first column. templateDatabase() opens the file named by the environment once and shares that
 * read-only connection with every caller in the process.
 */
#include "data/test_database.h"

#include <sqlite3.h>

#include <cstdlib>
#include <stdexcept>

namespace testdata {

namespace {

// On failure SQLite may still return a handle carrying the message, so the message is read and the
// handle closed before throwing. A null handle means it could not even allocate one.
sqlite3* open(const std::string& file, int flags) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file + ": " + message);
    }
    return db;
}

// Text is bound with its byte length, so embedded NULs are kept. SQLITE_TRANSIENT makes SQLite
// take its own copy, so the parameter vector may go away before stepping. std::monostate binds
// NULL.
void bind(sqlite3_stmt* statement, int index, const Value& value) {
    if (const auto* whole = std::get_if<long long>(&value)) sqlite3_bind_int64(statement, index, *whole);
    else if (const auto* real = std::get_if<double>(&value)) sqlite3_bind_double(statement, index, *real);
    else if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text(statement, index, text->c_str(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    else sqlite3_bind_null(statement, index);
}

// Maps each storage class to its Value alternative. A BLOB falls through to the default and comes
// back as a string of its bytes, measured by byte count rather than by a terminating NUL.
Value column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, index);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    case SQLITE_NULL: return std::monostate{};
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
    }
    }
}

}  // namespace

TestDatabase TestDatabase::openReadOnly(const std::string& file) {
    return TestDatabase(open(file, SQLITE_OPEN_READONLY));
}

// A step count of -1 copies every page of the source's main database in one pass. Any error is
// reported when the backup is finished, and then it throws.
TestDatabase TestDatabase::copyInMemory(const TestDatabase& source) {
    TestDatabase copy(open(":memory:", SQLITE_OPEN_READWRITE));
    sqlite3_backup* backup = sqlite3_backup_init(copy.db_, "main", source.db_, "main");
    if (!backup) throw std::runtime_error(sqlite3_errmsg(copy.db_));
    sqlite3_backup_step(backup, -1);
    if (sqlite3_backup_finish(backup) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(copy.db_));
    return copy;
}

// The moved-from object keeps a null handle, and sqlite3_close(nullptr) does nothing, so its
// destructor leaves the moved connection open.
TestDatabase::TestDatabase(TestDatabase&& other) noexcept : db_(other.db_) { other.db_ = nullptr; }

TestDatabase::~TestDatabase() { sqlite3_close(db_); }

std::vector<Row> TestDatabase::rows(const std::string& sql, const std::vector<Value>& parameters) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
    for (std::size_t i = 0; i < parameters.size(); ++i) bind(statement, static_cast<int>(i + 1), parameters[i]);
    std::vector<Row> result;
    int step;
    // Every row reads all result columns. Any result other than SQLITE_ROW ends the loop and is
    // judged below.
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        Row row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) row.push_back(column(statement, c));
        result.push_back(std::move(row));
    }
    // The message is read before finalize and thrown after it, so the statement is released
    // whether the run succeeded or failed.
    const std::string error = step == SQLITE_DONE ? "" : sqlite3_errmsg(db_);
    sqlite3_finalize(statement);
    if (!error.empty()) throw std::runtime_error(sql + ": " + error);
    return result;
}

std::vector<double> TestDatabase::numbers(const std::string& sql, const std::vector<Value>& parameters) const {
    std::vector<double> result;
    for (const auto& row : rows(sql, parameters)) result.push_back(asNumber(row.at(0)));
    return result;
}

std::vector<std::string> TestDatabase::texts(const std::string& sql, const std::vector<Value>& parameters) const {
    std::vector<std::string> result;
    for (const auto& row : rows(sql, parameters)) {
        const auto* text = std::get_if<std::string>(&row.at(0));
        if (!text) throw std::runtime_error(sql + ": a value is not a text");
        result.push_back(*text);
    }
    return result;
}

// The first call opens the file; later calls return the same connection. If the variable is unset,
// the throw leaves the static uninitialised, so a later call tries again.
const TestDatabase& templateDatabase() {
    static const TestDatabase database = [] {
        const char* file = std::getenv("KORVANE_TEMPLATE_DB");
        if (!file) throw std::runtime_error("KORVANE_TEMPLATE_DB is not set");
        return TestDatabase::openReadOnly(file);
    }();
    return database;
}

// Integers are widened to double; text and NULL throw.
double asNumber(const Value& value) {
    if (const auto* whole = std::get_if<long long>(&value)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value)) return *real;
    throw std::runtime_error("a value is not a number");
}

}  // namespace testdata
