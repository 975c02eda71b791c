#pragma once
// Field values of the current row as the sheets print them.

#include <string>

#include "platform/db/recordset.h"

namespace reports {

// The field's text without blanks at either end ("" for NULL); numbers in
// the user's notation.
std::string campo(const db::Recordset& rows, const std::string& name);
// The field as a number (NULL and an empty text are 0).
double numero(const db::Recordset& rows, const std::string& name);
bool nullo(const db::Recordset& rows, const std::string& name);
// Carriage returns (the program's line breaks) as document line breaks.
std::string righe(const std::string& text);
// A value with a unit after it, or "" when the value is "".
std::string conUnita(const std::string& value, const std::string& unit);

} // namespace reports
