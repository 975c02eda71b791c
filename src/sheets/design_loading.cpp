/*
 * Reads a saved row over a given design and marks the aggregate details as wanted.
 */
#include "sheets/design_loading.h"

namespace sheets {

session::DesignState designSalvato(const db::Recordset& row, const storage::RigaMix& riga,
                                   session::DesignState design) {
    riga.leggi(row, design);
    design.dettagliAggregati = true;
    return design;
}

}  // namespace sheets
