#include "rules/mix_quantities.h"

#include "rules/reference_lookup.h"
#include "rules/rounding.h"
#include "rules/strength_curves.h"
#include "session/connection.h"

namespace rules {

const char* colonnaAcqua(basic::Integer slump) {
    if (slump <= 4) return "slump1";
    if (slump <= 9) return "slump2";
    if (slump <= 15) return "slump3";
    if (slump <= 20) return "slump4";
    return "slump5";
}

RipartoLegante ripartoLegante(basic::Integer CenereOFumo) {
    switch (CenereOFumo) {
    case 1: return {0.875, "CV"};
    case 2: return {0.775, "CV"};
    case 3:
    case 4: return {0.9, "FS"};
    default: return {};
    }
}

MasseLegante masseLegante(double qtCemento, basic::Integer CenereOFumo) {
    const RipartoLegante riparto = ripartoLegante(CenereOFumo);
    if (riparto.codice.empty()) return {qtCemento, 0, ""};
    const double cemento = tronca(qtCemento * riparto.cemento);
    return {cemento, qtCemento - cemento, riparto.codice};
}

basic::Integer volumeAggregato(basic::Integer qtCemento, basic::Integer qtAcqua, basic::Integer aria) {
    return intM(1000 - (qtCemento / kMassaVolumicaCemento + qtAcqua + aria));
}

basic::Integer slumpMiscelazione(basic::Integer slumpCent, basic::Integer perdLavSlump,
                                 basic::Integer valRidPRitardante) {
    double perdita = tronca(perdLavSlump / 100.0 * (100 - valRidPRitardante));
    return basic::toInteger(slumpCent + perdita);
}

basic::Integer slumpAcquaIdeale(const session::DesignState& s) {
    return s.ritardante.empty() ? basic::toInteger(static_cast<long long>(s.slumpCent) + s.perdLavSlump)
                                : slumpMiscelazione(s.slumpCent, s.perdLavSlump, s.valRidPRitardante);
}

basic::Integer acquaConRiduttore(double acquaIdeale, basic::Integer valAdditivo, basic::Integer CenereOFumo) {
    const double fattoreFumo = CenereOFumo >= 3 ? 1.05 : 1;
    return intM(acquaIdeale * (100 - valAdditivo) / 100 * fattoreFumo);
}

double rapportoRiferimento(const session::DesignState& s) {
    if (s.ACRiferimento <= 0) {
        throw basic::RuntimeError("rapporto acqua/cemento di riferimento non valido: " + testoChiave(s.ACRiferimento));
    }
    return s.ACRiferimento;
}

db::Recordset rigaAcquaPerDmax(double dMax, Chiave& chiave) {
    chiave = {"acquaSlumpDmax", "Dmax >= " + testoChiave(dMax)};
    db::Recordset rs =
        primaRiga(session::cnn1(), "SELECT * FROM acquaSlumpDmax WHERE Dmax >= ? order by Dmax", {dMax}, chiave);
    chiave.chiave = "Dmax = " + testoChiave(numero(rs, "Dmax", chiave));
    return rs;
}

void ricalcolaSfondoACA() {
    session::DesignState& s = session::designState();
    Chiave chiave;
    const db::Recordset rs = rigaAcquaPerDmax(s.dMax, chiave);
    quantitaDaRigaAcqua(rs, chiave, slumpMiscelazione(s.slumpCent, s.perdLavSlump, s.valRidPRitardante));
}

void quantitaDaRigaAcqua(const db::Recordset& rs, const Chiave& chiave, basic::Integer slump) {
    session::DesignState& s = session::designState();
    double acqua = arrotonda(numero(rs, colonnaAcqua(slump), chiave) + s.varANatFrant);
    basic::Integer aria = intM(10 * numero(rs, s.additivoAerante ? "AriaIngl" : "Ariaint", chiave));
    basic::Integer qtAcqua = acquaConRiduttore(acqua, s.valAdditivo, s.CenereOFumo);
    basic::Integer qtCemento = intM(qtAcqua / rapportoRiferimento(s));
    basic::Integer qtLitAggregato = volumeAggregato(qtCemento, qtAcqua, aria);
    basic::Integer qtAggregato = intM(qtLitAggregato * s.mvAggregato);

    // Every figure is worked out before any is kept: a failure leaves the
    // design as it was.
    s.qtAcqua = qtAcqua;
    s.ariaIntIng = aria;
    s.qtCemento = qtCemento;
    s.qtLitAggregato = qtLitAggregato;
    s.qtAggregato = qtAggregato;
}

}  // namespace rules
