#pragma once
// A fully materialised query result, read from the first row. Fields are
// found by name without regard to letter case.

#include <string>
#include <vector>

#include "platform/db/value.h"

namespace db {

class Recordset {
public:
    Recordset() = default;
    // `file`: the database the rows come from, "" for rows of the program's own.
    Recordset(std::vector<std::string> columns, std::vector<std::vector<Value>> rows, std::string file = "");

    // At the end: past the last row (or no rows); nothing moves before the
    // first row.
    bool eof() const;
    bool empty() const { return rows_.empty(); }
    long long recordCount() const { return static_cast<long long>(rows_.size()); }

    void moveFirst();
    void moveLast();
    void moveNext();

    // A field of the current row; an unknown name or no current row is a
    // run-time error, told as a column missing from the database when the
    // rows come from one.
    const Value& field(const std::string& name) const;
    const Value& operator[](const std::string& name) const { return field(name); }
    bool hasField(const std::string& name) const;
    const std::vector<std::string>& columns() const { return columns_; }
    const std::vector<std::vector<Value>>& rows() const { return rows_; }

private:
    int columnIndex(const std::string& name) const;
    std::vector<std::string> columns_;
    std::vector<std::vector<Value>> rows_;
    std::string file_;
    long long position_ = 0;
};

}  // namespace db
