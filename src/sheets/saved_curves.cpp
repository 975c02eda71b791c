/*
 * Reads the rows of the chart stored under a name, ordered by Ordine and then id.
 */
#include "sheets/saved_curves.h"

namespace sheets {

db::Recordset miscelaSalvata(db::Connection& connection, const std::string& nome) {
    return connection.query("Select * from MisceleSalvate where nome = ? order by Ordine,id", {nome});
}

}  // namespace sheets
