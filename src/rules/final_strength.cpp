/*
 * Reads final strengths off the design's strength curve. resistenzaDellaCurva takes "varck" at the
 * curve's first point at or above a ratio, scales it by the curve factor and lowers it for
 * entrained air. rckFinaleRichiesto keeps the result at least rckSel + kDelta. Under steam,
 * calcolaRckFinale chains calcolaAc, the curve and CorreggiDatiFinali. classeRaggiunta then lowers
 * a certified class that the curve cannot reach, and rckFinaleFlessioneVapore puts in the class
 * minimum where the class ratio governs.
 */
#include "rules/final_strength.h"

#include <algorithm>
#include <optional>

#include "rules/rounding.h"
#include "rules/strength_curves.h"

namespace rules {

basic::Integer resistenzaDellaCurva(const TabelleRiferimento& tabelle, const session::DesignState& s, double ac,
                                    TaglioAria taglio) {
    Curva curva = scegliCurva(s);
    Chiave chiave = chiaveCurva(curva.deCemento, curva.ccCemento, 28, "coAcquaCemento >= ", ac);
    db::Recordset rs = primaRiga(tabelle.tpCementoDalRapporto(curva.deCemento, curva.ccCemento, 28, ac), chiave);
    const double v = numero(rs, "varck", chiave) * curva.fattore;
    if (s.additivoAerante) {
        // With a curve strength of 40 and a 5% reduction, conAria is 38.
        const double conAria = v * (100 - s.valRiduzioneAerante) / 100;
        return basic::toInteger(taglio == TaglioAria::tronca ? tronca(conAria) : arrotonda(conAria));
    }
    return intM(v);
}

basic::Integer rckFinaleRichiesto(const session::DesignState& s, double ac, basic::Integer rck) {
    basic::Integer richiesta = intM(s.rckSel + s.kDelta);
    // When another limit governs, the curve's strength counts but not below the requirement: rck
    // 42 against rckSel 35 + kDelta 5 gives 42.
    if (s.ACRcksel != ac) return std::max(rck, richiesta);
    if (session::provini(s) == session::Provini::cubi) return richiesta;
    // For cylinders the requirement becomes its cube figure, so 40 gives 50.
    return intM(richiesta / kFattoreCilindroCubo);
}

basic::Integer rckFinaleDallaCurva(const TabelleRiferimento& tabelle, const session::DesignState& s, double ac,
                                   TaglioAria taglio) {
    return rckFinaleRichiesto(s, ac, resistenzaDellaCurva(tabelle, s, ac, taglio));
}

basic::Integer rckCuboDellaClasse(const session::DesignState& s, double ac, basic::Integer rck,
                                  const ClassiEdizione& classi) {
    // Cube designs, and designs where the required strength does not govern, keep rck as given.
    if (s.ACRcksel != ac || session::provini(s) == session::Provini::cubi) return rck;
    return intM(ConvRFck(s.rckSel, 2, classi) + s.kDelta / kFattoreCilindroCubo);
}

basic::Integer rckFinaleVaporeDallaCurva(const TabelleRiferimento& tabelle, const session::DesignState& s, double ac) {
    basic::Integer rck = resistenzaDellaCurva(tabelle, s, ac, TaglioAria::tronca);
    // With silica fume (CenereOFumo 4), kFattoreFumo is added before the floor at rckSel + kDelta
    // is applied.
    if (s.CenereOFumo == 4) rck = intM(rck + kFattoreFumo);
    return rckFinaleRichiesto(s, ac, rck);
}

DatiFinali calcolaRckFinale(const TabelleRiferimento& tabelle, const session::DesignState& s,
                            const ClassiEdizione& classi) {
    const double ac = calcolaAc(s);
    return CorreggiDatiFinali(tabelle, s, {rckFinaleVaporeDallaCurva(tabelle, s, ac), ac}, classi);
}

namespace {

// The mean strength of the curve of the design at the ratio (its first
// point at or above it), as a cube strength lowered for entrained air and
// counted 1.3 times for silica fume with 52.5 R; none without a point.
std::optional<double> resistenzaAlRapporto(const TabelleRiferimento& tabelle, const session::DesignState& s,
                                           double ac) {
    const Curva curva = scegliCurva(s);
    const db::Recordset rs = tabelle.tpCementoDalRapporto(curva.deCemento, curva.ccCemento, 28, ac);
    // No row, or a null varck, gives nothing; classeRaggiunta then keeps rckFinale.
    if (rs.eof() || rs["varck"].isNull()) return std::nullopt;
    const double aria = s.additivoAerante ? (100 - s.valRiduzioneAerante) / 100.0 : 1;
    return rs["varck"].toDouble() * curva.fattore * aria;
}

// What the look-ups of a class and its margin may round away.
constexpr double kArrotondamentiRicerca = 1;

}  // namespace

basic::Integer classeRaggiunta(const TabelleRiferimento& tabelle, const session::DesignState& s, DatiFinali dati,
                               const ClassiEdizione& classi) {
    const std::optional<double> curva = resistenzaAlRapporto(tabelle, s, dati.ACRiferimento);
    if (!curva) return dati.rckFinale;
    const bool cubi = session::provini(s) == session::Provini::cubi;
    // The strength of a cube class in the design's figures.
    auto resistenza = [&](double cubo) { return cubi ? cubo : ConvRFck(cubo, 1, classi); };
    auto raggiunta = [&](double cubo) {
        const double media = cubi ? *curva : *curva * kFattoreCilindroCubo;
        // The tolerance absorbs look-up rounding: for a cube class of 45 with kDelta 5, a curve at
        // 49.5 passes, since 50 <= 50.5.
        return resistenza(cubo) + s.kDelta <= media + kArrotondamentiRicerca;
    };
    // The margin is taken off so the certified class itself is compared; cylinder figures go to
    // cube through ConvRFck mode 2.
    const double certificata = dati.rckFinale - intM(s.kDelta);
    const double cubo = cubi ? certificata : ConvRFck(certificata, 2, classi);
    if (cubo == 0 || raggiunta(cubo)) return dati.rckFinale;
    // Down the list to the first class the curve reaches, or to its lowest.
    const std::span<const basic::Integer> lista = listaClassi(classi, s.TipoNorma, false);
    basic::Integer classe = basic::toInteger(cubo);
    for (;;) {
        // With the list 40, 45, 50, class 50 steps down to 45; when rounding down no longer lowers
        // the class, the bottom has been reached.
        const basic::Integer sotto = arrotondaClasse(basic::toInteger(classe - 1LL), lista, Verso::giu);
        if (sotto >= classe) break;
        classe = sotto;
        // Classes whose strength converts to 0 are passed over, and the scan goes on downward.
        if (resistenza(classe) != 0 && raggiunta(classe)) break;
    }
    return resistenzaDiClasse(s, classe, classi);
}

DatiFinali rckFinaleFlessioneVapore(const TabelleRiferimento& tabelle, const session::DesignState& s,
                                    const ClassiEdizione& classi) {
    DatiFinali dati = calcolaRckFinale(tabelle, s, classi);
    // The class minimum replaces the curve's figure only when the class's own ratio both governs
    // and was lowered on the curve, and the required strength does not govern.
    if (dati.ACRiferimento != s.ACRcksel && s.accValCE != s.valClasseEsposizione &&
        dati.ACRiferimento == s.valClasseEsposizione)
        dati.rckFinale = session::provini(s) == session::Provini::cubi ? s.rckCE : intM(fckDiClasse(s.rckCE, classi));
    return dati;
}

}  // namespace rules
