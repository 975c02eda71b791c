/*
 * Reads fields of the current row as trimmed text or as numbers. Text that looks like a number is
 * re-rendered in the session's notation.
 */
#include "platform/reports/row_text.h"

#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace reports {

std::string campo(const db::Recordset& rows, const std::string& name) { return basic::trim(rows.field(name).toText()); }

std::string cifra(const db::Recordset& rows, const std::string& name) {
    const db::Value& value = rows.field(name);
    // Values that are not text go through campo's conversion.
    return value.isText() ? cifra(value.toText()) : campo(rows, name);
}

std::string cifra(const std::string& text) {
    std::string trimmed = basic::trim(text);
    // No number the program writes has a digit grouping: a point or a comma
    // is the decimal separator of the notation that wrote it.
    bool digits = false, separator = false;
    // An optional leading '-', digits and at most one '.' or ',' make a number, so "0,49" and
    // "0.49" both become numberText(0.49). "1.234,5" or "12 mm" stay as typed, and text without
    // digits such as "-" is returned as is.
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        const char c = trimmed[i];
        if (c >= '0' && c <= '9') digits = true;
        else if ((c == '.' || c == ',') && !separator) separator = true;
        else if (!(c == '-' && i == 0)) return trimmed;
    }
    return digits ? cifra(basic::valComma(trimmed)) : trimmed;
}

std::string cifra(const std::optional<long long>& value) { return value ? std::to_string(*value) : ""; }

std::string cifra(const std::optional<double>& value) { return value ? cifra(*value) : ""; }

std::string cifra(double value) { return basic::numberText(value); }

double numero(const db::Recordset& rows, const std::string& name) {
    const db::Value& value = rows.field(name);
    return value.isText() ? numero(value.toText()) : value.toDouble();
}

double numero(const std::string& text) { return basic::valComma(text); }

double numero(const std::optional<long long>& value) { return value ? static_cast<double>(*value) : 0; }

double numero(const std::optional<double>& value) { return value.value_or(0); }

bool nullo(const db::Recordset& rows, const std::string& name) { return rows.field(name).isNull(); }

std::string righe(const std::string& text) {
    // CRLF is replaced first so that it gives one break, not two.
    std::string out = basic::replaceAll(text, "\r\n", "\n");
    return basic::replaceAll(out, "\r", "\n");
}

std::string conUnita(const std::string& value, const std::string& unit) {
    // An empty value stays empty, so a missing figure prints no lone unit.
    return value.empty() ? value : value + " " + unit;
}

}  // namespace reports
