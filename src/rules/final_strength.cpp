#include "rules/final_strength.h"

#include <algorithm>
#include <optional>

#include "platform/basic/text.h"
#include "rules/edition_rules.h"
#include "rules/reference_lookup.h"
#include "rules/rounding.h"
#include "rules/strength_classes.h"
#include "rules/strength_curves.h"
#include "session/connection.h"

namespace rules {

void rckFinaleDallaCurva(VarianteFinale variante) {
    session::DesignState& s = session::designState();
    if (!variante.curvaSoloConAriaOFumo || s.additivoAerante || s.CenereOFumo == 4) {
        Curva curva = scegliCurva(s);
        Chiave chiave = chiaveCurva(curva.deCemento, curva.ccCemento, 28, "coAcquaCemento >= ", s.ACRiferimento);
        db::Recordset rs = primaRiga(session::cnn1(),
                                     "SELECT * FROM tpCemento WHERE deCemento = ? And ccCemento = ? "
                                     "And ggStagionatura = 28 And coAcquaCemento >= ? ORDER BY coAcquaCemento",
                                     {curva.deCemento, curva.ccCemento, s.ACRiferimento}, chiave);
        double v = numero(rs, "varck", chiave);
        double fattore = s.CenereOFumo == 4 ? kFattoreFumo : 1;
        if (s.additivoAerante) {
            double ridotta = v * fattore * (100 - s.valRiduzioneAerante) / 100;
            s.rckFinale = variante.ariaArrotondata ? intM(ridotta) : basic::toInteger(tronca(ridotta));
        } else {
            s.rckFinale = intM(v * fattore);
        }
    }
    if (variante.sovrappiuFumo && s.CenereOFumo == 4) s.rckFinale = intM(s.rckFinale + kFattoreFumo);
    basic::Integer richiesta = intM(s.rckSel + s.kDelta);
    s.rckFinale = std::max(s.rckFinale, richiesta);
    if (s.ACRcksel != s.ACRiferimento) return;
    if (session::provini(s) == session::Provini::cubi) {
        s.rckFinale = richiesta;
    } else if (variante.cilindroDaClasse) {
        s.rckFinale = intM(ConvRFck(s.rckSel, 2) + s.kDelta / kFattoreCilindroCubo);
    } else {
        s.rckFinale = intM(richiesta / kFattoreCilindroCubo);
    }
}

namespace {

// The mean strength of the curve of the design at the ratio (its first
// point at or above it), as a cube strength lowered for entrained air and
// counted 1.3 times for silica fume with 52.5 R; none without a point.
std::optional<double> resistenzaAlRapporto(const session::DesignState& s, double ac) {
    const Curva curva = scegliCurva(s);
    const db::Recordset rs = session::cnn1().query(
        "SELECT varck FROM tpCemento WHERE deCemento = ? And ccCemento = ? And ggStagionatura = 28 "
        "And coAcquaCemento >= ? ORDER BY coAcquaCemento",
        {curva.deCemento, curva.ccCemento, ac});
    if (rs.eof() || rs["varck"].isNull()) return std::nullopt;
    const double aria = s.additivoAerante ? (100 - s.valRiduzioneAerante) / 100.0 : 1;
    return rs["varck"].toDouble() * curva.fattore * aria;
}

// What the look-ups of a class and its margin may round away.
constexpr double kArrotondamentiRicerca = 1;

}  // namespace

void classeRaggiunta() {
    session::DesignState& s = session::designState();
    const std::optional<double> curva = resistenzaAlRapporto(s, s.ACRiferimento);
    if (!curva) return;
    const RegoleEdizione& regole = regoleEdizione();
    const bool cubi = session::provini(s) == session::Provini::cubi;
    const basic::Integer margine = intM(s.kDelta);
    // The strength of a cube class in the design's figures.
    auto resistenza = [&](double cubo) { return cubi ? cubo : regole.convRFck(cubo, 1); };
    auto raggiunta = [&](double cubo) {
        const double media = cubi ? *curva : *curva * kFattoreCilindroCubo;
        return resistenza(cubo) + s.kDelta <= media + kArrotondamentiRicerca;
    };
    const double certificata = s.rckFinale - margine;
    const double cubo = cubi ? certificata : regole.convRFck(certificata, 2);
    if (cubo == 0 || raggiunta(cubo)) return;
    // Down the list to the first class the curve reaches, or to its lowest.
    const char* lista = regole.listaClassi(s.TipoNorma, false);
    const basic::Integer giu = 0;
    basic::Integer classe = basic::toInteger(cubo);
    for (;;) {
        const basic::Integer sotto = basic::arrotondaClasse(basic::toInteger(classe - 1LL), 3, lista, giu);
        if (sotto >= classe) break;
        classe = sotto;
        if (resistenza(classe) != 0 && raggiunta(classe)) break;
    }
    s.rckFinale = basic::toInteger(static_cast<long long>(resistenza(classe)) + margine);
}

void calcolaRckFinale() { calcolaRckFinaleCon(CorreggiDatiFinali); }

void calcolaRckFinaleCon(Correzione correggiDatiFinali) {
    calcolaAc();
    rckFinaleDallaCurva(true);
    correggiDatiFinali();
}

void limiteFlessione(double richiesta) {
    session::DesignState& s = session::designState();
    s.rckFlessioneSel = richiesta;
    double quadrato = s.rckFlessioneSel * s.rckFlessioneSel / (s.Kf * s.Kf);
    s.rckrif = intM(quadrato);
    double x = arrotonda(perAria(quadrato, s.valRiduzioneAerante));
    s.ACRiferimentoPrec = s.ACRiferimento;
    s.ACFlesTraz = acFlesTraz(x);
    s.ACRiferimento = std::min(s.ACRiferimento, s.ACFlesTraz);
}

void rckFinaleFlessioneVapore(Correzione correggiDatiFinali) {
    calcolaRckFinaleCon(correggiDatiFinali);
    session::DesignState& s = session::designState();
    if (s.ACRiferimento != s.ACRcksel && s.accValCE != s.valClasseEsposizione &&
        s.ACRiferimento == s.valClasseEsposizione)
        s.rckFinale = session::provini(s) == session::Provini::cubi ? s.rckCE : intM(fckDiClasse(s.rckCE));
}

}  // namespace rules
