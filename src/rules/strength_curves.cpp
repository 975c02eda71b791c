#include "rules/strength_curves.h"

#include <algorithm>
#include <optional>

#include "session/connection.h"

namespace rules {

Chiave chiaveCurva(const std::string& deCemento, const std::string& ccCemento, basic::Integer giorni,
                   const std::string& condizione, double valore) {
    return {"tpCemento", "deCemento " + deCemento + ", ccCemento " + ccCemento + ", ggStagionatura " +
                             std::to_string(giorni) + ", " + condizione + testoChiave(valore)};
}

double perAria(double valore, basic::Integer riduzione) {
    if (riduzione >= 100) {
        throw basic::RuntimeError("riduzione per aria inglobata non valida: " + std::to_string(riduzione) + "%");
    }
    return valore * 100.0 / (100.0 - riduzione);
}

Curva scegliCurva(const session::DesignState& stato) {
    switch (stato.CenereOFumo) {
    case 1: return {kCementoGenerico, "42.5 N", 1};
    case 2: return {kCementoGenerico, "32.5 N", 1};
    case 3: return {kCementoGenerico, kClasseFumo, 1};
    case 4: return {kCementoGenerico, kClasseFumo, kFattoreFumo};
    default: return {stato.CemGen, stato.codCemento, 1};
    }
}

namespace {

// The largest ratio of the curve whose strength reaches the target; none
// when the target lies above the whole curve.
std::optional<double> rapportoPerResistenza(db::Connection& conn, double obiettivo, const std::string& deCemento,
                                            const std::string& ccCemento, basic::Integer giorni) {
    db::Recordset rs = conn.query(
        "SELECT * FROM tpCemento WHERE deCemento = ? And ccCemento = ? And ggStagionatura = ? And vaRck >= ? "
        "ORDER BY coAcquaCemento DESC",
        {deCemento, ccCemento, static_cast<int>(giorni), obiettivo});
    if (rs.eof()) return std::nullopt;
    return numero(rs, "coAcquaCemento", chiaveCurva(deCemento, ccCemento, giorni, "vaRck >= ", obiettivo));
}

// The lowest ratio of a curve, its strongest point. A curve without points
// is missing reference data.
double rapportoMinimo(db::Connection& conn, const std::string& deCemento, const std::string& ccCemento,
                      basic::Integer giorni) {
    const Chiave chiave{"tpCemento", "deCemento " + deCemento + ", ccCemento " + ccCemento + ", ggStagionatura " +
                                         std::to_string(giorni)};
    const db::Recordset rs = primaRiga(conn,
                                       "SELECT coAcquaCemento FROM tpCemento WHERE deCemento = ? And ccCemento = ? "
                                       "And ggStagionatura = ? ORDER BY coAcquaCemento",
                                       {deCemento, ccCemento, static_cast<int>(giorni)}, chiave);
    return numero(rs, "coAcquaCemento", chiave);
}

}  // namespace

double calcolaACDaRck(double resistenza, double tetto, const std::string& deCemento, const std::string& ccCemento,
                      double margine, basic::Integer giorni) {
    const session::ConnessioneOperazione conn;
    const auto rapporto =
        rapportoPerResistenza(*conn, arrotonda(resistenza + arrotonda(margine)), deCemento, ccCemento, giorni);
    return rapporto ? std::min(tetto, *rapporto) : tetto;
}

double calcolaACRequisito(double resistenza, const std::string& deCemento, const std::string& ccCemento, double margine,
                          basic::Integer giorni) {
    const session::ConnessioneOperazione conn;
    const auto rapporto =
        rapportoPerResistenza(*conn, arrotonda(resistenza + arrotonda(margine)), deCemento, ccCemento, giorni);
    return rapporto ? *rapporto : rapportoMinimo(*conn, deCemento, ccCemento, giorni);
}

double acCementoScelto(double resistenza) {
    const session::DesignState& s = session::designState();
    const auto rapporto = rapportoPerResistenza(session::cnn1(), resistenza, s.CemGen, s.codCemento, 28);
    return rapporto ? *rapporto : rapportoMinimo(session::cnn1(), s.CemGen, s.codCemento, 28);
}

double acFlesTraz(double resistenza) {
    const session::DesignState& s = session::designState();
    const Curva curva = scegliCurva(s);
    if (s.CenereOFumo >= 1 && s.CenereOFumo <= 3)
        return calcolaACRequisito(resistenza, kCementoGenerico, curva.ccCemento, 0, 28);
    if (s.CenereOFumo == 4)
        return calcolaACRequisito((resistenza + 4) / kFattoreFumo, kCementoGenerico, kClasseFumo, 0, 28);
    return acCementoScelto(s.additivoAerante ? resistenza : s.rckrif);
}

double calcolaRckDaAC(double ac, const std::string& deCemento, const std::string& ccCemento, double margine,
                      basic::Integer giorni) {
    const session::ConnessioneOperazione conn;
    db::Recordset rs = (*conn).query(
        "SELECT * FROM tpCemento WHERE deCemento = ? And ccCemento = ? And ggStagionatura = ? And coAcquaCemento >= ? "
        "ORDER BY coAcquaCemento",
        {deCemento, ccCemento, static_cast<int>(giorni), ac});
    double resistenza = 0;
    if (!rs.eof()) {
        Chiave chiave = chiaveCurva(deCemento, ccCemento, giorni, "coAcquaCemento >= ", ac);
        resistenza = arrotonda(numero(rs, "varck", chiave));
    }
    const session::DesignState& stato = session::designState();
    if (stato.additivoAerante) {
        resistenza = arrotonda((100.0 - stato.valRiduzioneAerante) / 100.0 * resistenza + 0.5);
    }
    return resistenza - arrotonda(margine);
}

void calcolaAc() {
    session::DesignState& s = session::designState();
    double minimo = 0;
    for (double limite :
         {s.valClasseEsposizione, s.ACRiferimentoVap, s.ACRcksel, s.ACImpermeabile, s.ACFlesTraz, s.rapACScassero}) {
        // 0 or below is no limit: a ratio of 0 would leave nothing to divide the water by.
        if (limite > 0 && (minimo == 0 || limite < minimo)) minimo = limite;
    }
    s.ACRiferimento = minimo > 0 ? minimo : 2;
}

void calcolaACDaFin() {
    session::DesignState& s = session::designState();
    Curva curva = scegliCurva(s);
    s.ACRiferimento =
        calcolaACDaRck(s.rckFinale / curva.fattore, s.ACRiferimento, kCementoGenerico, curva.ccCemento, 0, 28);
}

}  // namespace rules
