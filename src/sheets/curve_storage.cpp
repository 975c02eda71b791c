#include "sheets/curve_storage.h"

#include "platform/basic/text.h"
#include "platform/forms/messages.h"
#include "session/connection.h"
#include "session/design_state.h"

namespace sheets {

void SalvaCurve() {
    const std::string nome = session::designState().nomeFile;
    const bool salvata = session::contaRecord("Select * from MisceleSalvate where nome = ?", {nome}) > 0;
    if (!salvata || forms::msgBox("E' già presente un mix in memoria, lo si vuole sostituire ?",
                                  forms::MsgButtons::YesNo) == forms::MsgResult::Yes)
        CreaCurvaDB(nome);
}

void CreaCurvaDB(const std::string& nome) {
    // The chart rows are this program's, on the design connection; a name
    // without any replaces nothing.
    db::Connection& connection = session::cnn1();
    const db::Recordset rows = connection.query("Select * from Grafico where nome = ? order by ID", {nome});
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
