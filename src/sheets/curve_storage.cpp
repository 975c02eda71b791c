#include "sheets/curve_storage.h"

#include <vector>

#include "platform/basic/text.h"
#include "storage/chart_table.h"

namespace sheets {

void CreaCurvaDB(db::Connection& connection, const std::string& nome) {
    const db::Recordset rows = storage::TabellaGrafico(connection).righe(nome);
    if (rows.empty()) return;
    db::Transaction transaction(connection);
    connection.execute("delete from MisceleSalvate where nome = ?", {nome});
    // Field by field by name, leaving out the counter (the first field and
    // any field called ID): the stored rows get counters of their own.
    std::vector<std::size_t> copied;
    std::string columns;
    std::string marks;
    for (std::size_t i = 1; i < rows.columns().size(); ++i) {
        const std::string& column = rows.columns()[i];
        if (basic::upper(column) == "ID") continue;
        copied.push_back(i);
        columns += (columns.empty() ? "\"" : ",\"") + basic::replaceAll(column, "\"", "\"\"") + "\"";
        marks += marks.empty() ? "?" : ",?";
    }
    const std::string insert = "INSERT INTO MisceleSalvate (" + columns + ") VALUES (" + marks + ")";
    for (const auto& row : rows.rows()) {
        db::Params values;
        for (std::size_t i : copied) values.push_back(row[i]);
        connection.execute(insert, values);
    }
    transaction.commit();
}

}  // namespace sheets
