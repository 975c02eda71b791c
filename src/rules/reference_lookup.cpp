#include "rules/reference_lookup.h"

#include "platform/basic/text.h"

namespace rules {

db::Recordset primaRiga(db::Connection& conn, const std::string& sql, const db::Params& params, const Chiave& chiave) {
    db::Recordset rs = conn.query(sql, params);
    if (rs.eof()) {
        throw DatoMancante("nella tabella " + chiave.tabella + " manca la riga per " + chiave.chiave);
    }
    return rs;
}

double numero(const db::Recordset& rs, const std::string& campo, const Chiave& chiave) {
    const db::Value& valore = rs.field(campo);
    if (valore.isNull() || (valore.isText() && basic::trim(valore.toText()).empty())) {
        throw DatoMancante("nella tabella " + chiave.tabella + " il campo " + campo + " è vuoto per " + chiave.chiave);
    }
    return valore.toDouble();
}

std::string testoChiave(double valore) { return basic::numberTextPoint(valore); }

}  // namespace rules
