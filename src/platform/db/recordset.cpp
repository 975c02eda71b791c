/*
 * Holds a query's column names and all of its rows, with a current-row position that starts at the
 * first row and moves only forward or to either end; fields are found by name, an exact match
 * first and then one that ignores ASCII letter case.
 */
#include "platform/db/recordset.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/db/db_error.h"

namespace db {

namespace {
// Column names are plain ASCII.
char minuscola(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Lengths are compared first, because std::equal reads `b` only over the length of `a`.
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return minuscola(x) == minuscola(y); });
}
}  // namespace

Recordset::Recordset(std::vector<std::string> columns, std::vector<std::vector<Value>> rows, std::string file)
    : columns_(std::move(columns)), rows_(std::move(rows)), file_(std::move(file)) {}

bool Recordset::eof() const { return rows_.empty() || position_ >= recordCount(); }

void Recordset::moveFirst() { position_ = 0; }
// With no rows the position stays 0, which eof still reports as the end.
void Recordset::moveLast() { position_ = rows_.empty() ? 0 : recordCount() - 1; }
// Stops one past the last row, so further calls leave eof true.
void Recordset::moveNext() {
    if (position_ < recordCount()) ++position_;
}

int Recordset::columnIndex(const std::string& name) const {
    // Most names are written as the table writes them.
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i] == name) return static_cast<int>(i);
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (sameName(columns_[i], name)) return static_cast<int>(i);
    return -1;
}

bool Recordset::hasField(const std::string& name) const { return columnIndex(name) >= 0; }

const Value& Recordset::field(const std::string& name) const {
    int column = columnIndex(name);
    // The name is checked before eof, so a missing column is reported even when the result has no
    // rows.
    if (column < 0 && !file_.empty()) throw DbError(Operazione::Lettura, SQLITE_ERROR, colonnaMancante(name), file_);
    if (column < 0) throw basic::RuntimeError("Campo inesistente: " + name);
    if (eof()) throw basic::RuntimeError("Nessun record corrente (campo " + name + ")");
    return rows_[static_cast<std::size_t>(position_)][static_cast<std::size_t>(column)];
}

}  // namespace db
