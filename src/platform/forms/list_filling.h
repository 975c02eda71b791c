#pragma once
// Fills a list box with one key column of a query result, keeping the
// query's order; several rows at the end that carry the last key give one
// entry.

#include <string>

#include "platform/db/recordset.h"
#include "platform/forms/control.h"

namespace forms {

void riempiLista(Control& list, db::Recordset& rows, const std::string& keyField);

}  // namespace forms
