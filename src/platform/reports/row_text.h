#pragma once
// Field values as the sheets print them: of the current row of a result,
// or of a typed row (summary_row.h).

#include <optional>
#include <string>

#include "platform/db/recordset.h"

namespace reports {

// The unit of the masses per cubic metre.
inline constexpr const char* kKgM3 = "kg/m³";
// What a sheet prints where the design gives no figure.
inline constexpr const char* kNessuno = "—";

// The field's text without blanks at either end ("" for NULL); numbers in
// the user's notation.
std::string campo(const db::Recordset& rows, const std::string& name);
// A text field that holds a number, in the notation of this session
// whatever notation wrote it ("0,49" and "0.49" alike); other text as it is.
std::string cifra(const db::Recordset& rows, const std::string& name);
// A number in the notation of this session.
std::string cifra(double value);
// A text that holds a number, in the notation of this session whatever
// notation wrote it; other text as it is; without blanks at either end.
std::string cifra(const std::string& text);
// A number in the notation of this session, "" for none.
std::string cifra(const std::optional<long long>& value);
std::string cifra(const std::optional<double>& value);
// The field as a number (NULL and an empty text are 0); a text is read by
// its leading number, a comma counting as the decimal point.
double numero(const db::Recordset& rows, const std::string& name);
// A text by its leading number, a comma counting as the decimal point;
// none is 0.
double numero(const std::string& text);
double numero(const std::optional<long long>& value);
double numero(const std::optional<double>& value);
bool nullo(const db::Recordset& rows, const std::string& name);
// Carriage returns (the program's line breaks) as document line breaks.
std::string righe(const std::string& text);
// A value with a unit after it, or "" when the value is "".
std::string conUnita(const std::string& value, const std::string& unit);

}  // namespace reports
