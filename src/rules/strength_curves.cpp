/*
 * Reads the cement strength curves of table tpCemento through TabelleRiferimento: a target
 * strength gives a water/cement ratio from the first row a query returns at or above it, and a
 * ratio gives back a strength. Entrained air is handled by raising the strength asked (perAria) or
 * lowering the one read, and silica fume by the 1.3 factor of the curve scegliCurva picks.
 * calcolaAc then takes the least of the design's ratio limits as the governing one.
 */
#include "rules/strength_curves.h"

#include <algorithm>
#include <optional>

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
    // E.g. 50 with a 20 % loss: 5000 / 80 = 62.5. The check above keeps the divisor positive.
    return valore * 100.0 / (100.0 - riduzione);
}

Curva scegliCurva(const session::DesignState& stato) {
    switch (stato.CenereOFumo) {
    // CenereOFumo 1 to 4 read the GEN curves; any other value, 0 included, reads the design's
    // CemGen and codCemento.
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
std::optional<double> rapportoPerResistenza(const TabelleRiferimento& tabelle, double obiettivo,
                                            const std::string& deCemento, const std::string& ccCemento,
                                            basic::Integer giorni) {
    // coAcquaCemento is read from the first row the query returns; eof means no point reaches the
    // target.
    const db::Recordset rs = tabelle.tpCementoPerResistenza(deCemento, ccCemento, giorni, obiettivo);
    if (rs.eof()) return std::nullopt;
    return numero(rs, "coAcquaCemento", chiaveCurva(deCemento, ccCemento, giorni, "vaRck >= ", obiettivo));
}

// The lowest ratio of a curve, its strongest point. A curve without points
// is missing reference data.
double rapportoMinimo(const TabelleRiferimento& tabelle, const std::string& deCemento, const std::string& ccCemento,
                      basic::Integer giorni) {
    const Chiave chiave{"tpCemento", "deCemento " + deCemento + ", ccCemento " + ccCemento + ", ggStagionatura " +
                                         std::to_string(giorni)};
    const db::Recordset rs = primaRiga(tabelle.tpCementoRapporti(deCemento, ccCemento, giorni), chiave);
    return numero(rs, "coAcquaCemento", chiave);
}

}  // namespace

std::optional<basic::Integer> perditaAria(const session::DesignState& stato) {
    if (!stato.additivoAerante) return std::nullopt;
    // A loss of 0 still counts: calcolaRckDaAC then adds 0.5 and rounds.
    return stato.valRiduzioneAerante;
}

double rckMaxConAria(const session::DesignState& s) {
    if (!s.additivoAerante) return s.rckMax;
    // E.g. rckMax 60 with a 20 % loss: 4800, then 48.
    return basic::toInteger(static_cast<long long>(s.rckMax) * (100 - s.valRiduzioneAerante)) / 100.0;
}

double calcolaACDaRck(const TabelleRiferimento& tabelle, double resistenza, double tetto, const std::string& deCemento,
                      const std::string& ccCemento, double margine, basic::Integer giorni) {
    // E.g. 37.5 with margin 12.5: the margin rounds to 12, 49.5 rounds to 50, and the curve is
    // asked for 50.
    const auto rapporto =
        rapportoPerResistenza(tabelle, arrotonda(resistenza + arrotonda(margine)), deCemento, ccCemento, giorni);
    return rapporto ? std::min(tetto, *rapporto) : tetto;
}

double calcolaACRequisito(const TabelleRiferimento& tabelle, double resistenza, const std::string& deCemento,
                          const std::string& ccCemento, double margine, basic::Integer giorni) {
    const auto rapporto =
        rapportoPerResistenza(tabelle, arrotonda(resistenza + arrotonda(margine)), deCemento, ccCemento, giorni);
    return rapporto ? *rapporto : rapportoMinimo(tabelle, deCemento, ccCemento, giorni);
}

double acCementoScelto(const TabelleRiferimento& tabelle, const session::DesignState& s, double resistenza) {
    // No margin and no rounding here: the strength is looked up as passed, at 28 days.
    const auto rapporto = rapportoPerResistenza(tabelle, resistenza, s.CemGen, s.codCemento, 28);
    return rapporto ? *rapporto : rapportoMinimo(tabelle, s.CemGen, s.codCemento, 28);
}

double acFlesTraz(const TabelleRiferimento& tabelle, const session::DesignState& s, double resistenza,
                  basic::Integer rckrif) {
    const Curva curva = scegliCurva(s);
    if (s.CenereOFumo >= 1 && s.CenereOFumo <= 3)
        return calcolaACRequisito(tabelle, resistenza, kCementoGenerico, curva.ccCemento, 0, 28);
    // E.g. a need of 48 with silica fume: (48 + 4) / 1.3 = 40 on the 52.5 R curve.
    if (s.CenereOFumo == 4)
        return calcolaACRequisito(tabelle, (resistenza + 4) / kFattoreFumo, kCementoGenerico, kClasseFumo, 0, 28);
    return acCementoScelto(tabelle, s, s.additivoAerante ? resistenza : rckrif);
}

double calcolaRckDaAC(const TabelleRiferimento& tabelle, double ac, const std::string& deCemento,
                      const std::string& ccCemento, double margine, basic::Integer giorni,
                      std::optional<basic::Integer> aria) {
    const db::Recordset rs = tabelle.tpCementoDalRapporto(deCemento, ccCemento, giorni, ac);
    double resistenza = 0;
    if (!rs.eof()) {
        Chiave chiave = chiaveCurva(deCemento, ccCemento, giorni, "coAcquaCemento >= ", ac);
        // The strength read is rounded before any air loss; with no row it stays 0.
        resistenza = arrotonda(numero(rs, "varck", chiave));
    }
    // With a 0 % loss, 45 becomes 45.5 and rounds to 46 (halves to even), while 44 becomes 44.5
    // and stays 44; with 20 %, 45 gives 36.5, hence 36.
    if (aria) resistenza = arrotonda((100.0 - *aria) / 100.0 * resistenza + 0.5);
    return resistenza - arrotonda(margine);
}

double rckAlRapportoMinimo(const TabelleRiferimento& tabelle, const session::DesignState& s, basic::Integer giorni) {
    const auto aria = perditaAria(s);
    // E.g. a curve value of 65 counts as 84.5, cut to 84.
    if (s.CenereOFumo == 4)
        return tronca(calcolaRckDaAC(tabelle, kRapportoACMinimo, kCementoGenerico, kClasseFumo, 0, giorni, aria) *
                      kFattoreFumo);
    return calcolaRckDaAC(tabelle, kRapportoACMinimo, kCementoGenerico, scegliCurva(s).ccCemento, 0, giorni, aria);
}

double calcolaAc(const session::DesignState& s) {
    double minimo = 0;
    for (double limite :
         {s.valClasseEsposizione, s.ACRiferimentoVap, s.ACRcksel, s.ACImpermeabile, s.ACFlesTraz, s.rapACScassero}) {
        // 0 or below is no limit: a ratio of 0 would leave nothing to divide the water by.
        if (limite > 0 && (minimo == 0 || limite < minimo)) minimo = limite;
    }
    // E.g. limits 0.55, 0, 0.5 and three of 2 give 0.5; six at 0 or below give 2.
    return minimo > 0 ? minimo : 2;
}

double calcolaACDaFin(const TabelleRiferimento& tabelle, const session::DesignState& s) {
    // The fume curve's strengths count 1.3 times, so rckFinale is divided back: 65 is looked for
    // as 50 on the 52.5 R curve, with no margin.
    const Curva curva = scegliCurva(s);
    return calcolaACDaRck(tabelle, s.rckFinale / curva.fattore, s.ACRiferimento, kCementoGenerico, curva.ccCemento, 0,
                          28);
}

}  // namespace rules
