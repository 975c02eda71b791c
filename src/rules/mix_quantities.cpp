/*
 * Builds the quantities for one cubic metre. Water comes from the acquaSlumpDmax row at the slump
 * at mixing, adjusted for aggregate type and then for the reducer and fume. Air comes from that
 * same row. The binder is the water divided by the governing ratio. The aggregate volume is what
 * remains of 1000 l, and its mass is that volume times the density. The other helpers split the
 * binder into cement and addition and convert air and aggregate masses.
 */
#include "rules/mix_quantities.h"

#include "rules/reference_lookup.h"
#include "rules/rounding.h"
#include "rules/strength_curves.h"

namespace rules {

const char* colonnaAcqua(basic::Integer slump) {
    // Slump 12 cm falls in slump3, and 21 or more falls in slump5.
    if (slump <= 4) return "slump1";
    if (slump <= 9) return "slump2";
    if (slump <= 15) return "slump3";
    if (slump <= 20) return "slump4";
    return "slump5";
}

RipartoLegante ripartoLegante(basic::Integer CenereOFumo) {
    // The cement's share of the binder depends on the addition code: CV for codes 1 and 2, FS for
    // codes 3 and 4.
    switch (CenereOFumo) {
    case 1: return {0.875, "CV"};
    case 2: return {0.775, "CV"};
    case 3:
    case 4: return {0.9, "FS"};
    // Any other code has an empty codice, which masseLegante reads as no addition.
    default: return {};
    }
}

MasseLegante masseLegante(double qtCemento, basic::Integer CenereOFumo) {
    const RipartoLegante riparto = ripartoLegante(CenereOFumo);
    if (riparto.codice.empty()) return {qtCemento, 0, ""};
    const double cemento = tronca(qtCemento * riparto.cemento);
    // The addition is the remainder, not its own product: 350 kg at 0,875 gives cement
    // tronca(306,25) = 306 and addition 44.
    return {cemento, qtCemento - cemento, riparto.codice};
}

// Saturated surface-dry mass 1000 with 2 % absorption gives 1000×100/102 = 980,39, so 980.
double massaSecca(double ssa, double assorbimento) { return basic::roundHalfEven(ssa * 100 / (100 + assorbimento)); }

basic::Integer ariaInLitri(double percento) { return intM(percento * 10); }

double ariaInPercento(basic::Integer litri) { return litri / 10.0; }

basic::Integer volumeAggregato(basic::Integer qtCemento, basic::Integer qtAcqua, basic::Integer aria) {
    // The divisor is a double, so the cement litres keep their fraction: 350/3,1 + 180 + 20 =
    // 312,9, leaving about 687 l.
    return intM(1000 - (qtCemento / kMassaVolumicaCemento + qtAcqua + aria));
}

basic::Integer slumpMiscelazione(basic::Integer slumpCent, basic::Integer perdLavSlump,
                                 basic::Integer valRidPRitardante) {
    // The share the retarder leaves is a 16-bit difference, as the
    // percentage is an Integer.
    const double lasciata = perdLavSlump / 100.0 * basic::toInteger(100LL - valRidPRitardante);
    // Slump 10, loss 5 and retarder 40 % give 5/100 × 60 = 3, so the slump at mixing is 13.
    return basic::toInteger(slumpCent + tronca(lasciata));
}

basic::Integer slumpAcquaIdeale(const session::DesignState& s) {
    // Without a retarder the full loss is added; the sum is done in long long before the Integer
    // conversion.
    return s.ritardante.empty() ? basic::toInteger(static_cast<long long>(s.slumpCent) + s.perdLavSlump)
                                : slumpMiscelazione(s.slumpCent, s.perdLavSlump, s.valRidPRitardante);
}

basic::Integer acquaConRiduttore(double acquaIdeale, basic::Integer valAdditivo, basic::Integer CenereOFumo) {
    // Codes 3 and 4, both silica fume, add 5 %: 200 l with a 10 % reducer gives 180 × 1,05 = 189.
    const double fattoreFumo = CenereOFumo >= 3 ? 1.05 : 1;
    return intM(acquaIdeale * (100 - valAdditivo) / 100 * fattoreFumo);
}

double rapportoRiferimento(double ACRiferimento) {
    // A ratio of zero or below would give an infinite or negative binder, so it is thrown instead.
    if (ACRiferimento <= 0) {
        throw basic::RuntimeError("rapporto acqua/cemento di riferimento non valido: " + testoChiave(ACRiferimento));
    }
    return ACRiferimento;
}

namespace {

// The quantities from the water row chosen (chiave names it in messages)
// and the slump at mixing in whole cm.
Quantita quantitaDaRigaAcqua(const session::DesignState& s, double ac, const db::Recordset& rs, const Chiave& chiave,
                             basic::Integer slump) {
    // varANatFrant (−10 or +10 l) is added to the table water before rounding.
    double acqua = arrotonda(numero(rs, colonnaAcqua(slump), chiave) + s.varANatFrant);
    Quantita q;
    // Entrained air is read from AriaIngl and entrapped air from Ariaint, and both are stored as
    // litres.
    q.ariaIntIng = ariaInLitri(numero(rs, s.additivoAerante ? "AriaIngl" : "Ariaint", chiave));
    q.qtAcqua = acquaConRiduttore(acqua, s.valAdditivo, s.CenereOFumo);
    // 189 l at ratio 0,50 gives 378 kg of binder.
    q.qtCemento = intM(q.qtAcqua / rapportoRiferimento(ac));
    q.qtLitAggregato = volumeAggregato(q.qtCemento, q.qtAcqua, q.ariaIntIng);
    q.qtAggregato = intM(q.qtLitAggregato * s.mvAggregato);
    return q;
}

}  // namespace

db::Recordset rigaAcquaPerDmax(const TabelleRiferimento& tabelle, double dMax, Chiave& chiave) {
    // The key first describes the search, so a missing row names the dMax that was asked for.
    chiave = {"acquaSlumpDmax", "Dmax >= " + testoChiave(dMax)};
    db::Recordset rs = primaRiga(tabelle.acquaSlumpDmaxDa(dMax), chiave);
    // After the read, the key names the row actually found: dMax 25 with rows 20 and 31,5 becomes
    // "Dmax = 31.5".
    chiave.chiave = "Dmax = " + testoChiave(numero(rs, "Dmax", chiave));
    return rs;
}

db::Recordset rigaAcquaDiDmax(const TabelleRiferimento& tabelle, double dMax, Chiave& chiave) {
    chiave = {"acquaSlumpDmax", "Dmax = " + testoChiave(dMax)};
    return primaRiga(tabelle.acquaSlumpDmaxDi(dMax), chiave);
}

Quantita ricalcolaSfondoACA(const TabelleRiferimento& tabelle, const session::DesignState& s, double ac,
                            RigaAcqua rigaAcqua) {
    Chiave chiave;
    const db::Recordset rs = rigaAcqua == RigaAcqua::dmaxAlmeno ? rigaAcquaPerDmax(tabelle, s.dMax, chiave)
                                                                : rigaAcquaDiDmax(tabelle, s.dMax, chiave);
    // The slump is always the slump at mixing, with the retarder's share applied here, unlike
    // slumpAcquaIdeale.
    return quantitaDaRigaAcqua(s, ac, rs, chiave, slumpMiscelazione(s.slumpCent, s.perdLavSlump, s.valRidPRitardante));
}

}  // namespace rules
