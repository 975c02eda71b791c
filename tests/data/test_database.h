#pragma once
// Access to a built database for the tests of its contents.

#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace testdata {

using Value = std::variant<std::monostate, long long, double, std::string>;
using Row = std::vector<Value>;

class TestDatabase {
public:
    // Opens the file read-only; throws when it cannot.
    static TestDatabase openReadOnly(const std::string& file);
    // A writable in-memory copy, for tests that must change rows.
    static TestDatabase copyInMemory(const TestDatabase& source);

    TestDatabase(TestDatabase&& other) noexcept;
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;
    TestDatabase& operator=(TestDatabase&&) = delete;

    // Runs one statement with its parameters bound in order and returns its
    // rows; throws with SQLite's message when the statement fails.
    std::vector<Row> rows(const std::string& sql, const std::vector<Value>& parameters = {}) const;
    // The first column of every row as numbers; throws on a value that is not one.
    std::vector<double> numbers(const std::string& sql, const std::vector<Value>& parameters = {}) const;
    // The first column of every row as texts; throws on a value that is not one.
    std::vector<std::string> texts(const std::string& sql, const std::vector<Value>& parameters = {}) const;

    sqlite3* handle() const { return db_; }

private:
    explicit TestDatabase(sqlite3* db) : db_(db) {}
    sqlite3* db_;
};

// The supplied database that the build wrote (environment KORVANE_TEMPLATE_DB).
const TestDatabase& templateDatabase();

double asNumber(const Value& value);  // throws unless the value is a number

}  // namespace testdata
