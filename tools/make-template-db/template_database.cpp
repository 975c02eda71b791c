/*
 * Wraps one SQLite connection used to write the template. The constructor opens or creates the
 * file, and execute runs scripts that take no parameters. insertRows builds one INSERT from quoted
 * names and prepares it once; for each row it resets, binds every field by the type it parses as,
 * and steps. Failures become std::runtime_error carrying SQLite's message, and the statement is
 * finalized on both the normal and the throwing path.
 */
#include "template_database.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace {

// Names come from file names and CSV headers, never from values; quoting
// keeps any character they hold from being read as SQL.
std::string quotedName(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        // A quote inside the name is doubled, so a"b becomes "a""b", as SQL identifier quoting
        // requires.
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Table T with columns a and b gives INSERT INTO "T" ("a", "b") VALUES (?, ?).
std::string insertStatement(const std::string& table, const std::vector<std::string>& columns) {
    std::string names, markers;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            names += ", ";
            markers += ", ";
        }
        names += quotedName(columns[i]);
        markers += '?';
    }
    return "INSERT INTO " + quotedName(table) + " (" + names + ") VALUES (" + markers + ")";
}

// True when the whole field is one number of the type.
template <typename Number> bool parsesEntirely(std::string_view field, Number& value) {
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    // from_chars skips no spaces and takes no leading '+', and the end check refuses trailing
    // text, so " 5", "+5" and "5x" fail both number parses and are bound as text.
    return ec == std::errc() && ptr == end;
}

int bindField(sqlite3_stmt* statement, int index, const std::string& field) {
    if (field.empty()) return sqlite3_bind_null(statement, index);
    long long whole = 0;
    // Integers are tried first so "12" stays an integer. "1.5" and "1e3" fail here and are bound
    // as reals, and so does a whole number too large for long long, which the integer parse
    // reports as out of range.
    if (parsesEntirely(field, whole)) return sqlite3_bind_int64(statement, index, whole);
    double real = 0;
    // from_chars also reads "inf" and "nan"; the finiteness check keeps such fields as text.
    if (parsesEntirely(field, real) && std::isfinite(real)) return sqlite3_bind_double(statement, index, real);
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the binding does not depend on the
    // field's storage staying alive until the step.
    return sqlite3_bind_text(statement, index, field.data(), static_cast<int>(field.size()), SQLITE_TRANSIENT);
}

}  // namespace

TemplateDatabase::TemplateDatabase(const std::filesystem::path& file) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // SQLite may return a handle even when opening fails. The message is read before closing it,
    // and a null handle means the connection could not be allocated.
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot create " + file.string() + ": " + message);
    }
}

TemplateDatabase::~TemplateDatabase() { sqlite3_close(db_); }

void TemplateDatabase::fail(const std::string& what) const {
    throw std::runtime_error(what + ": " + sqlite3_errmsg(db_));
}

void TemplateDatabase::execute(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The message sqlite3_exec allocated is copied before sqlite3_free releases it.
        const std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

void TemplateDatabase::insertRows(const std::string& table, const std::vector<std::string>& columns,
                                  const std::vector<std::vector<std::string>>& rows) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, insertStatement(table, columns).c_str(), -1, &statement, nullptr) != SQLITE_OK)
        fail("table " + table);
    try {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // A reset lets the prepared statement run again for the next row. Every column is
            // bound again, so no value from the previous row is left in place.
            sqlite3_reset(statement);
            for (std::size_t c = 0; c < columns.size(); ++c)
                if (bindField(statement, static_cast<int>(c + 1), rows[r].at(c)) != SQLITE_OK)
                    fail("table " + table + ", data row " + std::to_string(r + 1));
            if (sqlite3_step(statement) != SQLITE_DONE) fail("table " + table + ", data row " + std::to_string(r + 1));
        }
    } catch (...) {
        sqlite3_finalize(statement);
        throw;
    }
    sqlite3_finalize(statement);
}
