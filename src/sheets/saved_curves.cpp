#include "sheets/saved_curves.h"

namespace sheets {

db::Recordset righeGrafico(db::Connection& connection, const std::string& nome) {
    return connection.query("Select * from Grafico where nome = ? order by Ordine,ID", {nome});
}

}  // namespace sheets
