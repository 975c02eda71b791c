#include "platform/reports/row_text.h"

#include "platform/basic/text.h"

namespace reports {

std::string campo(const db::Recordset& rows, const std::string& name) {
    return basic::trim(rows.field(name).toText());
}

double numero(const db::Recordset& rows, const std::string& name) { return rows.field(name).toDouble(); }

bool nullo(const db::Recordset& rows, const std::string& name) { return rows.field(name).isNull(); }

std::string righe(const std::string& text) {
    std::string out = basic::replaceAll(text, "\r\n", "\n");
    return basic::replaceAll(out, "\r", "\n");
}

std::string conUnita(const std::string& value, const std::string& unit) {
    return value.empty() ? value : value + " " + unit;
}

} // namespace reports
