/*
 * Turns each chart row of one design, taken in ID order, into one line of column=value pairs, so
 * two stores compare line by line.
 */
#include "support/chart_rows.h"

namespace testing_support {

std::vector<std::string> chartRows(db::Connection& connection, const std::string& table, const std::string& name) {
    const db::Recordset rows = connection.query("SELECT * FROM " + table + " WHERE Nome = ? ORDER BY ID", {name});
    std::vector<std::string> lines;
    for (const auto& row : rows.rows()) {
        std::string line;
        // ID is skipped so that equal rows under different counters match; a null shows as NULL,
        // and each pair ends in a space: ID 7, Nome A, Peso null gives "Nome=A Peso=NULL ".
        for (std::size_t i = 0; i < rows.columns().size(); ++i)
            if (rows.columns()[i] != "ID")
                line += rows.columns()[i] + "=" + (row[i].isNull() ? "NULL" : row[i].toText()) + " ";
        lines.push_back(line);
    }
    return lines;
}

}  // namespace testing_support
