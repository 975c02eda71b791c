#include "platform/reports/row_text.h"

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace reports {

std::string campo(const db::Recordset& rows, const std::string& name) { return basic::trim(rows.field(name).toText()); }

std::string cifra(const db::Recordset& rows, const std::string& name) {
    std::string text = campo(rows, name);
    if (!rows.field(name).isText()) return text;
    // No number the program writes has a digit grouping: a point or a comma
    // is the decimal separator of the notation that wrote it.
    bool digits = false, separator = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') digits = true;
        else if ((c == '.' || c == ',') && !separator) separator = true;
        else if (!(c == '-' && i == 0)) return text;
    }
    return digits ? cifra(basic::valComma(text)) : text;
}

std::string cifra(double value) { return basic::numberText(value); }

double numero(const db::Recordset& rows, const std::string& name) {
    const db::Value& value = rows.field(name);
    return value.isText() ? basic::valComma(value.toText()) : value.toDouble();
}

bool nullo(const db::Recordset& rows, const std::string& name) { return rows.field(name).isNull(); }

std::string righe(const std::string& text) {
    std::string out = basic::replaceAll(text, "\r\n", "\n");
    return basic::replaceAll(out, "\r", "\n");
}

std::string conUnita(const std::string& value, const std::string& unit) {
    return value.empty() ? value : value + " " + unit;
}

}  // namespace reports
