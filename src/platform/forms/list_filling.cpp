/*
 * Rebuilds the list from the recordset by reading the last row's key first, then walking from the
 * top until that key appears. For keys A, B, C, C this gives A, B, C.
 */
#include "platform/forms/list_filling.h"

namespace forms {

void riempiLista(Control& list, db::Recordset& rows, const std::string& keyField) {
    list.items.clear();
    list.setListIndex(-1);
    // An empty result leaves the list cleared with no selection.
    if (rows.eof()) return;
    rows.moveLast();
    std::string lastKey = rows[keyField].toText();
    rows.moveFirst();
    while (rows[keyField].toText() != lastKey) {
        list.items.push_back(rows[keyField].toText());
        rows.moveNext();
    }
    list.items.push_back(lastKey);
}

}  // namespace forms
