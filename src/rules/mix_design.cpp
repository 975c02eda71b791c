/*
 * Does the final proportioning of a design. proporziona takes the quantities at the governing
 * ratio and the final strength with its class. When the class moved the ratio, it takes the
 * quantities again. It then fills in the early strengths, flexural strength, shrinkage, heat rise
 * and strength development. Every table value is read through primaRiga and numero, so a missing
 * row or an empty field stops the step with DatoMancante rather than producing a 0.
 */
#include "rules/mix_design.h"

#include <cmath>

#include "rules/final_strength.h"
#include "rules/rounding.h"
#include "rules/strength_curves.h"

namespace rules {

namespace {

SviluppoBanda sviluppoAllaTemperatura(const TabelleRiferimento& tabelle, const std::string& banda) {
    // The key names the band, such as "Temp 5-9", in any message about a missing row or field.
    Chiave chiave{"tempScassero", "Temp " + banda};
    db::Recordset rs = primaRiga(tabelle.tempScassero(banda), chiave);
    // Each percentage is taken to a whole with intM as it is read.
    auto percentuale = [&](const char* campo) { return intM(numero(rs, campo, chiave)); };
    SviluppoBanda sviluppo;
    sviluppo.gg1 = percentuale("gg1");
    sviluppo.gg3 = percentuale("gg3");
    sviluppo.gg7 = percentuale("gg7");
    sviluppo.gg28 = percentuale("gg28");
    return sviluppo;
}

}  // namespace

ResistenzeIniziali resistenzeIniziali(const TabelleRiferimento& tabelle, const session::DesignState& s, double ac) {
    Curva curva = scegliCurva(s);
    const auto aria = perditaAria(s);
    // All three ages share the same ratio, curve class and air loss. Only the curing days change,
    // and each result is scaled by the curve's factor.
    auto resistenza = [&](basic::Integer giorni) {
        return intM(calcolaRckDaAC(tabelle, ac, kCementoGenerico, curva.ccCemento, 0, giorni, aria) * curva.fattore);
    };
    ResistenzeIniziali r;
    r.rck1 = resistenza(1);
    r.rck3 = resistenza(3);
    r.rck7 = resistenza(7);
    return r;
}

SviluppoTemperature sviluppoTemperature(const TabelleRiferimento& tabelle) {
    // Only the two extreme bands are read: 5-9 for a5 and 31-37 for a35.
    return {sviluppoAllaTemperatura(tabelle, "5-9"), sviluppoAllaTemperatura(tabelle, "31-37")};
}

std::optional<basic::Integer> calcolaRitiro(const TabelleRiferimento& tabelle, const Quantita& quantita, double ac) {
    // With no binder there is no aggregate/binder ratio to divide by, so no shrinkage is given.
    if (quantita.qtCemento <= 0) return std::nullopt;
    double q = static_cast<double>(quantita.qtAggregato) / quantita.qtCemento;
    double n = tronca(q);
    // Aggregate 1900 kg and binder 350 kg give q = 5,43, so n = 5. A whole ratio of 9 still has
    // r10 as its upper neighbour, but above 9 there is no next column.
    if (n < 3 || n > 9) return std::nullopt;
    // The ratio is taken to tenths, which is the key of the ritiroStandard row.
    double decimi = intM(ac * 10) / 10.0;
    Chiave chiave{"ritiroStandard", "AC = " + testoChiave(decimi)};
    db::Recordset rs = primaRiga(tabelle.ritiroStandard(decimi), chiave);
    // Columns r3 to r10, one per whole aggregate/binder ratio.
    static const char* const colonne[] = {"r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"};
    // Column index n−3: for n = 5 this reads r5 and r6.
    auto colonna = static_cast<std::size_t>(n) - 3;
    double a = numero(rs, colonne[colonna], chiave);
    double b = numero(rs, colonne[colonna + 1], chiave);
    // Linear interpolation across the fractional part: a + 0,43 × (b − a). The magnitude is kept
    // whatever the table's sign.
    return intM(std::fabs(a + (q - n) * (b - a)));
}

basic::Integer calcolaRiscaldamento(const TabelleRiferimento& tabelle, const session::DesignState& s,
                                    const Quantita& quantita) {
    // The cement type is reduced to the table's key form before the look-up.
    std::string tipo = chiaveTipoCemento(s.tpoCemento);
    Chiave chiave{"maxRiscaldamento", "tpoCemento " + tipo + ", codCemento " + s.codCemento};
    db::Recordset rs = primaRiga(tabelle.maxRiscaldamento(tipo, s.codCemento), chiave);
    double q7 = numero(rs, "Q7", chiave);
    // Only the cement share of the binder heats; an addition's share is left out.
    const double cemento = masseLegante(quantita.qtCemento, s.CenereOFumo).cemento;
    // Summed in double, so the total of the Integer quantities is not held to Integer's range.
    double massa = static_cast<double>(quantita.qtAggregato) + quantita.qtAcqua + quantita.qtCemento;
    if (massa <= 0) throw basic::RuntimeError("massa dell'impasto nulla: innalzamento di temperatura non calcolabile");
    // Q7 300, cement 315 kg and mass 2430 kg give 300×315/(1,1×2430) = 35,35, so about 35.
    return intM(q7 * cemento / (1.1 * massa));
}

std::string chiaveTipoCemento(const std::string& tpoCemento) {
    if (tpoCemento == "CEM I") return tpoCemento;
    auto barra = tpoCemento.find('/');
    // Without "/" the position is 0 and only the first character is kept.
    std::size_t lunghezza = barra == std::string::npos ? 1 : barra + 2;
    return tpoCemento.substr(0, lunghezza);
}

basic::Integer rckDellaMiscela(const TabelleRiferimento& tabelle, const session::DesignState& s, double ac,
                               ResistenzaDellaMiscela resistenza) {
    // The curve is used when it is asked for, and is also forced by entrained air or by silica
    // fume with 52.5 R. Otherwise the design's own rckFinale stands. Either way,
    // rckFinaleRichiesto keeps the result from going below the requirement.
    const bool curva = resistenza == ResistenzaDellaMiscela::dallaCurva || s.additivoAerante || s.CenereOFumo == 4;
    return rckFinaleRichiesto(s, ac, curva ? resistenzaDellaCurva(tabelle, s, ac, TaglioAria::tronca) : s.rckFinale);
}

Miscela proporziona(const TabelleRiferimento& tabelle, const session::DesignState& s, const RegoleMiscela& regole) {
    Miscela m;
    m.quantita = ricalcolaSfondoACA(tabelle, s, s.ACRiferimento, regole.rigaAcqua);
    m.finali = CorreggiDatiFinali(
        tabelle, s, {rckDellaMiscela(tabelle, s, s.ACRiferimento, regole.resistenza), s.ACRiferimento}, regole.classi);
    // The strength is replaced by the class the mix reaches; this can also have moved
    // finali.ACRiferimento.
    m.finali.rckFinale = classeRaggiunta(tabelle, s, m.finali, regole.classi);
    // The class rounding may lower the ratio: the mix printed is the mix of
    // the ratio printed, with the same water, air and binder split.
    if (m.finali.ACRiferimento != s.ACRiferimento)
        m.quantita = ricalcolaSfondoACA(tabelle, s, m.finali.ACRiferimento, regole.rigaAcqua);
    // Everything from here on uses the final ratio and quantities, not the starting ratio.
    m.iniziali = resistenzeIniziali(tabelle, s, m.finali.ACRiferimento);
    m.flessione = resistenzeFlessioneTrazione(s, m.finali.rckFinale);
    m.ritiroStandard = calcolaRitiro(tabelle, m.quantita, m.finali.ACRiferimento);
    // The heat is read from the recomputed quantities, so it matches the printed binder.
    m.maxRiscaldamento = calcolaRiscaldamento(tabelle, s, m.quantita);
    m.sviluppo = sviluppoTemperature(tabelle);
    return m;
}

}  // namespace rules
