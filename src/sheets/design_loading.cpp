#include "sheets/design_loading.h"

namespace sheets {

db::Recordset rigaSalvata(db::Connection& connection, const std::string& name) {
    if (name.empty()) return {};
    return connection.query("SELECT * FROM MIXFILE WHERE NOMEMIX = ?", {name});
}

session::DesignState designSalvato(const db::Recordset& row, const storage::RigaMix& riga,
                                   session::DesignState design) {
    riga.leggi(row, design);
    design.dettagliAggregati = true;
    return design;
}

}  // namespace sheets
