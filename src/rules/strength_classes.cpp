#include "rules/strength_classes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/basic/text.h"
#include "rules/rounding.h"
#include "rules/strength_curves.h"
#include "session/air_entrainment.h"

namespace rules {

namespace {

// Cube class → cylinder class.
constexpr std::array<std::pair<double, double>, 18> kCuboCilindro{{
    {10, 8},
    {15, 12},
    {20, 16},
    {25, 20},
    {30, 25},
    {35, 28},
    {37, 30},
    {40, 32},
    {45, 35},
    {50, 40},
    {55, 45},
    {60, 50},
    {67, 55},
    {75, 60},
    {85, 70},
    {95, 80},
    {105, 90},
    {115, 100},
}};

basic::Integer margineClasse(const session::DesignState& s) {
    return session::provini(s) != session::Provini::cubi ? intM(s.kDelta / kFattoreCilindroCubo) : intM(s.kDelta);
}

// The cube class itself when it has a cylinder counterpart, else the next
// class that has one, up or down (su): the cube list holds classes (65, 70,
// 80, 90, 100) that the conversion table lacks, and converting them would
// leave only the margin as the final strength.
basic::Integer classeConvertibile(basic::Integer cubo, bool su) {
    if (cubo <= 0 || ConvRFck(cubo, 1) != 0) return cubo;
    if (su) {
        const auto* const c = std::find_if(kCuboCilindro.begin(), kCuboCilindro.end(),
                                           [&](const auto& coppia) { return coppia.first >= cubo; });
        if (c != kCuboCilindro.end()) return static_cast<basic::Integer>(c->first);
    } else {
        const auto c = std::find_if(kCuboCilindro.rbegin(), kCuboCilindro.rend(),
                                    [&](const auto& coppia) { return coppia.first <= cubo; });
        if (c != kCuboCilindro.rend()) return static_cast<basic::Integer>(c->first);
    }
    return cubo;
}

}  // namespace

const char* listaClassi(basic::Integer norma, bool con115) {
    if (norma == 2) {
        return con115 ? "15,20,25,30,37,45,50,55,60,67,75,85,95,105,115" : "15,20,25,30,37,45,50,55,60,67,75,85,95,105";
    }
    return con115 ? "15,20,25,30,35,37,40,45,50,55,60,65,70,75,80,85,90,95,100,105,115"
                  : "15,20,25,30,35,37,40,45,50,55,60,65,70,75,80,85,90,95,100,105";
}

DatiFinali CorreggiDatiFinali(const TabelleRiferimento& tabelle, const session::DesignState& s, DatiFinali dati) {
    const basic::Integer su = 1, giu = 0;
    const bool cilindri = session::provini(s) != session::Provini::cubi;
    basic::Integer c = margineClasse(s);
    basic::Integer b = basic::arrotondaClasse(basic::toInteger(static_cast<long long>(dati.rckFinale) - c), 3,
                                              listaClassi(s.TipoNorma, true), su);
    if (cilindri) b = classeConvertibile(b, /*su=*/true);
    dati.rckFinale = resistenzaDiClasse(s, b, c, ConvRFck);

    double bAria = b, dAria = c;
    if (s.additivoAerante) {
        bAria = intM(b / session::kQuotaResistenzaAerante);
        dAria = intM(c / session::kQuotaResistenzaAerante);
    }
    Curva curva = scegliCurva(s);
    double r = s.CenereOFumo == 4
                   ? calcolaACDaRck(tabelle, (bAria + intM(s.kDelta)) / kFattoreFumo, dati.ACRiferimento,
                                    kCementoGenerico, kClasseFumo, 0, 28)
                   : calcolaACDaRck(tabelle, bAria, dati.ACRiferimento, kCementoGenerico, curva.ccCemento, dAria, 28);
    if (r != 2) {
        // rckFinale is a strength of the design's specimens: a cylinder
        // design takes the cylinder margin and the class's minimum as the
        // cylinder strength of its class.
        const basic::Integer margine = cilindri ? intM(s.kDelta) : c;
        const basic::Integer minimoClasse = cilindri ? intM(fckDiClasse(s.rckCE)) : s.rckCE;
        if (dati.ACRiferimento == s.ACRcksel) {
            dati.rckFinale = intM(s.rckSel + margine);
        } else if (dati.ACRiferimento == s.valClasseEsposizione && dati.rckFinale - 5 <= minimoClasse + margine &&
                   s.accValCE >= s.valClasseEsposizione && c <= 5) {
            dati.rckFinale = basic::toInteger(static_cast<long long>(minimoClasse) + margine);
        } else {
            dati.ACRiferimento = r;
        }
    } else {
        // The class below b, whose strength the curve reaches: for cubes the
        // class of rckFinale − c − 1, for cylinders in their own figures.
        basic::Integer h = basic::arrotondaClasse(basic::toInteger(static_cast<long long>(b) - 1), 3,
                                                  listaClassi(s.TipoNorma, false), giu);
        if (cilindri) h = classeConvertibile(h, /*su=*/false);
        dati.rckFinale = resistenzaDiClasse(s, h, c, ConvRFck);
    }
    return dati;
}

basic::Integer arrotondaConcem(const session::DesignState& s) {
    const basic::Integer su = 1;
    basic::Integer m = intM(s.kDelta);
    const basic::Integer netta = basic::toInteger(static_cast<long long>(s.rckFinale) - m);
    if (session::provini(s) == session::Provini::cubi || netta <= 0) {
        basic::Integer classe = basic::arrotondaClasse(netta, 3, listaClassi(s.TipoNorma, false), su);
        return basic::toInteger(static_cast<long long>(m) + classe);
    }
    // A cylinder strength goes up to the cylinder strength of a class.
    const basic::Integer classe = classeConvertibile(
        basic::arrotondaClasse(intM(rckDiClasse(netta)), 3, listaClassi(s.TipoNorma, false), su), /*su=*/true);
    return resistenzaDiClasse(s, classe, m, ConvRFck);
}

double ConvRFck(double valore, basic::Integer tipo) {
    for (const auto& [cubo, cilindro] : kCuboCilindro) {
        if (tipo == 1 && cubo == valore) return cilindro;
        if (tipo == 2 && cilindro == valore) return cubo;
    }
    return 0;
}

double altraSpecie(double valore, basic::Integer tipo, CoppieClassi convRFck) {
    const double classe = convRFck(valore, tipo);
    if (classe != 0) return classe;
    return basic::roundHalfUp(tipo == 1 ? valore * kFattoreCilindroCubo : valore / kFattoreCilindroCubo);
}

double fckDiClasse(double rck) { return altraSpecie(rck, 1, ConvRFck); }

double rckDiClasse(double fck) { return altraSpecie(fck, 2, ConvRFck); }

basic::Integer resistenzaDiClasse(const session::DesignState& s, basic::Integer classe, basic::Integer margine,
                                  CoppieClassi convRFck) {
    if (session::provini(s) == session::Provini::cubi)
        return basic::toInteger(static_cast<long long>(classe) + margine);
    return intM(convRFck(classe, 1) + intM(s.kDelta));
}

double rckAlRapportoMinimo(const TabelleRiferimento& tabelle, const session::DesignState& s, basic::Integer giorni) {
    const auto aria = perditaAria(s);
    if (s.CenereOFumo == 4)
        return tronca(calcolaRckDaAC(tabelle, kRapportoACMinimo, kCementoGenerico, kClasseFumo, 0, giorni, aria) *
                      kFattoreFumo);
    return calcolaRckDaAC(tabelle, kRapportoACMinimo, kCementoGenerico, scegliCurva(s).ccCemento, 0, giorni, aria);
}

double MaxScassero(const TabelleRiferimento& tabelle, const session::DesignState& s) {
    const double resistenza = rckAlRapportoMinimo(tabelle, s, s.ggScassero);
    double massimo = tronca(resistenza / 100 * s.varTempScassero * s.valGiornAddiScassero * 10) / 10;
    massimo = intM(massimo / 100 * (100 - s.valRiduzioneAerante));
    if (session::provini(s) != session::Provini::cubi) massimo *= kFattoreCilindroCubo;
    return massimo;
}

double calcolaRapACScassero(const TabelleRiferimento& tabelle, const session::DesignState& s, double richiesta) {
    return s.CenereOFumo == 4
               ? calcolaACRequisito(tabelle, richiesta / kFattoreFumo, kCementoGenerico, kClasseFumo, 0, s.ggScassero)
               : calcolaACRequisito(tabelle, richiesta, kCementoGenerico, scegliCurva(s).ccCemento, 0, s.ggScassero);
}

}  // namespace rules
