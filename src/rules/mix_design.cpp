#include "rules/mix_design.h"

#include <cmath>

#include "rules/final_strength.h"
#include "rules/mix_quantities.h"
#include "rules/reference_lookup.h"
#include "rules/rounding.h"
#include "rules/strength_classes.h"
#include "rules/strength_curves.h"
#include "session/connection.h"

namespace rules {

namespace {

using session::DesignState;

void sviluppoAllaTemperatura(const std::string& banda, basic::Integer* percentuali[4]) {
    Chiave chiave{"tempScassero", "Temp " + banda};
    db::Recordset rs = primaRiga(session::cnn1(), "SELECT * From tempScassero WHERE Temp = ?", {banda}, chiave);
    const char* campi[] = {"gg1", "gg3", "gg7", "gg28"};
    for (int i = 0; i < 4; ++i) *percentuali[i] = intM(numero(rs, campi[i], chiave));
}

}  // namespace

void resistenzeIniziali(DesignState& s) {
    Curva curva = scegliCurva(s);
    basic::Integer* resistenze[] = {&s.rck1, &s.rck3, &s.rck7};
    const basic::Integer giorni[] = {1, 3, 7};
    for (int i = 0; i < 3; ++i) {
        double r = calcolaRckDaAC(s.ACRiferimento, kCementoGenerico, curva.ccCemento, 0, giorni[i]);
        *resistenze[i] = intM(r * curva.fattore);
    }
}

void sviluppoTemperature(DesignState& s) {
    basic::Integer* a5[] = {&s.modTemp1gg5, &s.modTemp3gg5, &s.modTemp7gg5, &s.modTemp28gg5};
    sviluppoAllaTemperatura("5-9", a5);
    basic::Integer* a35[] = {&s.modTemp1gg35, &s.modTemp3gg35, &s.modTemp7gg35, &s.modTemp28gg35};
    sviluppoAllaTemperatura("31-37", a35);
}

void resistenzeFlessioneTrazione(session::DesignState& s) {
    if (s.Aggregato == "Naturale") s.Kf = kKfNaturale;
    else if (s.Aggregato == "Frantumato") s.Kf = kKfFrantumato;
    double r = session::provini(s) == session::Provini::cubi ? s.rckFinale : s.rckFinale / kFattoreCilindroCubo;
    double radice = s.additivoAerante ? std::sqrt(r * (100 - s.valRiduzioneAerante) / 100) : std::sqrt(r);
    s.rckFlessioneFinale = tronca(radice * s.Kf * 100) / 100;
    s.kt = coefficienteKt(r);
    s.rckTrazioneFinale = tronca(radice * s.Kf * s.kt * 100) / 100;
}

void calcolaRitiro(session::DesignState& s) {
    if (s.qtCemento <= 0) return;
    double q = static_cast<double>(s.qtAggregato) / s.qtCemento;
    double n = tronca(q);
    if (n < 3 || n > 9) return;
    double ac = intM(s.ACRiferimento * 10) / 10.0;
    Chiave chiave{"ritiroStandard", "AC = " + testoChiave(ac)};
    db::Recordset rs = primaRiga(session::cnn1(), "SELECT * FROM ritiroStandard WHERE AC = ?", {ac}, chiave);
    // Columns r3 to r10, one per whole aggregate/binder ratio.
    static const char* const colonne[] = {"r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"};
    auto colonna = static_cast<std::size_t>(n) - 3;
    double a = numero(rs, colonne[colonna], chiave);
    double b = numero(rs, colonne[colonna + 1], chiave);
    s.ritiroStandard = intM(std::fabs(a + (q - n) * (b - a)));
}

void calcolaRiscaldamento(session::DesignState& s) {
    std::string tipo = chiaveTipoCemento(s.tpoCemento);
    Chiave chiave{"maxRiscaldamento", "tpoCemento " + tipo + ", codCemento " + s.codCemento};
    db::Recordset rs =
        primaRiga(session::cnn1(), "SELECT * FROM maxRiscaldamento WHERE tpoCemento = ? And codCemento = ?",
                  {tipo, s.codCemento}, chiave);
    double q7 = numero(rs, "Q7", chiave);
    const double cemento = masseLegante(s.qtCemento, s.CenereOFumo).cemento;
    double massa = static_cast<double>(s.qtAggregato) + s.qtAcqua + s.qtCemento;
    if (massa <= 0) throw basic::RuntimeError("massa dell'impasto nulla: innalzamento di temperatura non calcolabile");
    s.maxRiscaldamento = intM(q7 * cemento / (1.1 * massa));
}

std::string chiaveTipoCemento(const std::string& tpoCemento) {
    if (tpoCemento == "CEM I") return tpoCemento;
    auto barra = tpoCemento.find('/');
    // Without "/" the position is 0 and only the first character is kept.
    std::size_t lunghezza = barra == std::string::npos ? 1 : barra + 2;
    return tpoCemento.substr(0, lunghezza);
}

void proporziona(const std::function<void()>& quantita, VarianteFinale variante, Correzione correggiDatiFinali) {
    DesignState& s = session::designState();
    quantita();
    const double rapportoDelleQuantita = s.ACRiferimento;
    rckFinaleDallaCurva(variante);
    correggiDatiFinali();
    classeRaggiunta();
    // The class rounding may lower the ratio: the mix printed is the mix of
    // the ratio printed, with the same water, air and binder split.
    if (s.ACRiferimento != rapportoDelleQuantita) quantita();
    resistenzeIniziali(s);
    s.rck28 = s.rckFinale;
    resistenzeFlessioneTrazione(s);
    calcolaRitiro(s);
    calcolaRiscaldamento(s);
    sviluppoTemperature(s);
}

}  // namespace rules
