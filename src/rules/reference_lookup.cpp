/*
 * Reads the reference tables. Each query binds its keys as parameters, and the ORDER BY of each
 * query decides which row comes first. primaRiga turns an empty look-up into DatoMancante, naming
 * the table and the key. numero does the same for a NULL or blank field, so missing data is never
 * taken as 0. testoChiave writes numbers in those messages with "." as the decimal point.
 */
#include "rules/reference_lookup.h"

#include "platform/basic/text.h"

namespace rules {

db::Recordset TabelleRiferimento::tpCementoPerResistenza(const std::string& deCemento, const std::string& ccCemento,
                                                         basic::Integer giorni, double vaRck) const {
    // Descending order puts the largest ratio whose strength still reaches vaRck first.
    return connessione_.query(
        "SELECT * FROM tpCemento WHERE deCemento = ? And ccCemento = ? And ggStagionatura = ? And vaRck >= ? "
        "ORDER BY coAcquaCemento DESC",
        {deCemento, ccCemento, static_cast<int>(giorni), vaRck});
}

db::Recordset TabelleRiferimento::tpCementoDalRapporto(const std::string& deCemento, const std::string& ccCemento,
                                                       basic::Integer giorni, double coAcquaCemento) const {
    // Ascending order puts the smallest ratio at or above the given one first.
    return connessione_.query(
        "SELECT * FROM tpCemento WHERE deCemento = ? And ccCemento = ? And ggStagionatura = ? And coAcquaCemento >= ? "
        "ORDER BY coAcquaCemento",
        {deCemento, ccCemento, static_cast<int>(giorni), coAcquaCemento});
}

db::Recordset TabelleRiferimento::tpCementoRapporti(const std::string& deCemento, const std::string& ccCemento,
                                                    basic::Integer giorni) const {
    return connessione_.query("SELECT coAcquaCemento FROM tpCemento WHERE deCemento = ? And ccCemento = ? "
                              "And ggStagionatura = ? ORDER BY coAcquaCemento",
                              {deCemento, ccCemento, static_cast<int>(giorni)});
}

db::Recordset TabelleRiferimento::acquaSlumpDmaxDa(double dMax) const {
    // Ascending order puts the smallest Dmax that is at least dMax first.
    return connessione_.query("SELECT * FROM acquaSlumpDmax WHERE Dmax >= ? order by Dmax", {dMax});
}

db::Recordset TabelleRiferimento::acquaSlumpDmaxDi(double dMax) const {
    // Equality on a double key: only a row stored with that exact value matches.
    return connessione_.query("SELECT * FROM acquaSlumpDmax WHERE Dmax = ?", {dMax});
}

db::Recordset TabelleRiferimento::tempScassero(const std::string& banda) const {
    return connessione_.query("SELECT * From tempScassero WHERE Temp = ?", {banda});
}

db::Recordset TabelleRiferimento::ritiroStandard(double ac) const {
    return connessione_.query("SELECT * FROM ritiroStandard WHERE AC = ?", {ac});
}

db::Recordset TabelleRiferimento::maxRiscaldamento(const std::string& tpoCemento, const std::string& codCemento) const {
    return connessione_.query("SELECT * FROM maxRiscaldamento WHERE tpoCemento = ? And codCemento = ?",
                              {tpoCemento, codCemento});
}

db::Recordset TabelleRiferimento::clasEspCopriferro(const std::string& classe) const {
    return connessione_.query("SELECT * FROM ClasEspCopriferro WHERE ClassEsp = ?", {classe});
}

db::Recordset TabelleRiferimento::vapCemento(const std::string& tpoCemento, double tvMax, double v, double tv) const {
    return connessione_.query(
        "SELECT * FROM vapCemento WHERE tpoCemento = ? And tvMax = ? And v = ? And tv = ? Order By tpoCemento",
        {tpoCemento, tvMax, v, tv});
}

db::Recordset TabelleRiferimento::perditaLavor(const std::string& tempTrasporto) const {
    return connessione_.query("SELECT * FROM perditaLavor WHERE tempTrasporto = ?", {tempTrasporto});
}

db::Recordset primaRiga(db::Recordset righe, const Chiave& chiave) {
    // An empty result is at eof straight away; otherwise the recordset is returned positioned on
    // its first row.
    if (righe.eof()) {
        throw DatoMancante("nella tabella " + chiave.tabella + " manca la riga per " + chiave.chiave);
    }
    return righe;
}

double numero(const db::Recordset& rs, const std::string& campo, const Chiave& chiave) {
    const db::Value& valore = rs.field(campo);
    // A NULL, or a text that is empty after trimming, is rejected; a stored 0 passes as a real
    // value.
    if (valore.isNull() || (valore.isText() && basic::trim(valore.toText()).empty())) {
        throw DatoMancante("nella tabella " + chiave.tabella + " il campo " + campo + " è vuoto per " + chiave.chiave);
    }
    return valore.toDouble();
}

// Uses a point as the decimal separator whatever the locale, so keys read the same in every
// message.
std::string testoChiave(double valore) { return basic::numberTextPoint(valore); }

}  // namespace rules
