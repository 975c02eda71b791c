#include "edition2014/mix/strength_classes.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/basic/text.h"
#include "rules/rounding.h"
#include "rules/strength_classes.h"
#include "rules/strength_curves.h"
#include "session/design_state.h"

namespace edition2014 {

namespace {

using basic::Integer;
using rules::arrotonda;
using rules::intM;

// Cube class → cylinder class; read backwards for cylinder → cube, where
// the first pair wins (cylinder 55 gives cube 67).
constexpr std::array<std::pair<double, double>, 20> kCuboCilindro{{
    {10, 8},  {15, 12}, {20, 16}, {25, 20}, {30, 25}, {35, 28}, {37, 30}, {40, 32}, {45, 35},  {50, 40},
    {55, 45}, {60, 50}, {67, 55}, {70, 55}, {75, 60}, {85, 70}, {90, 75}, {95, 80}, {105, 90}, {115, 100},
}};

// The share of strength that entrained air leaves: (100 − reduction) / 100.
double quotaAria(const session::DesignState& s) {
    if (s.valRiduzioneAerante >= 100)
        throw basic::RuntimeError("riduzione per aria inglobata non valida: " + std::to_string(s.valRiduzioneAerante) +
                                  "%");
    return (100.0 - s.valRiduzioneAerante) / 100.0;
}

// The classes of a list, in its order.
std::vector<Integer> classi(const char* lista) {
    std::vector<Integer> valori;
    std::string resto = lista;
    for (;;) {
        std::string voce = basic::estraiElemento(resto, ",");
        if (voce.empty()) break;
        valori.push_back(basic::toInteger(basic::val(voce)));
    }
    valori.push_back(basic::toInteger(basic::val(resto)));
    return valori;
}

// A cube class the conversion table lacks (65, 80, 100) would leave a
// cylinder design with its margin alone as final strength: such a class
// moves to the nearest class of the same list that has a cylinder value,
// upwards when rounding up, downwards when rounding down.
Integer classeConvertibile(Integer cubo, const char* lista, bool suPerSu) {
    if (cubo <= 0 || ConvRFck(cubo, 1) != 0) return cubo;
    const std::vector<Integer> valori = classi(lista);
    if (suPerSu) {
        for (Integer c : valori)
            if (c > cubo && ConvRFck(c, 1) != 0) return c;
    } else {
        const auto c =
            std::find_if(valori.rbegin(), valori.rend(), [&](Integer v) { return v < cubo && ConvRFck(v, 1) != 0; });
        if (c != valori.rend()) return *c;
    }
    return cubo;
}

}  // namespace

const char* listaClassi(Integer norma, bool con115) {
    if (norma == 2) return rules::listaClassi(norma, con115);
    return con115 ? "15,20,25,30,35,40,45,50,55,60,65,70,75,80,85,90,95,100,105,115"
                  : "15,20,25,30,35,40,45,50,55,60,65,70,75,80,85,90,95,100,105";
}

double ConvRFck(double valore, Integer tipo) {
    for (const auto& [cubo, cilindro] : kCuboCilindro) {
        if (tipo == 1 && cubo == valore) return cilindro;
        if (tipo == 2 && cilindro == valore) return cubo;
    }
    return 0;
}

double fckDiClasse(double rck) { return rules::altraSpecie(rck, 1, ConvRFck); }

double rckDiClasse(double fck) { return rules::altraSpecie(fck, 2, ConvRFck); }

rules::LimitiRipristinati RipristinaAcRckSel(const rules::TabelleRiferimento& tabelle, const session::DesignState& s) {
    const bool cubi = session::provini(s) == session::Provini::cubi;
    const double f = cubi ? 1 : rules::kFattoreCilindroCubo;
    const double aria = quotaAria(s);
    const double S = arrotonda(s.rckSel / aria);
    const double M = cubi ? arrotonda(intM(s.kDelta) / aria) : arrotonda(s.kDelta / rules::kFattoreCilindroCubo / aria);
    const rules::Curva curva = rules::scegliCurva(s);
    const double ACRcksel = s.CenereOFumo == 4
                                ? rules::calcolaACRequisito(tabelle, (S + M) / rules::kFattoreFumo,
                                                            rules::kCementoGenerico, rules::kClasseFumo, 0, 28)
                                : rules::calcolaACRequisito(tabelle, S / f, curva.deCemento, curva.ccCemento, M, 28);

    // Only a steam-cured design has a limit of its own to restore: the value
    // kept from an earlier design is no limit of this one.
    const double origine = s.Vapore ? s.acVapOri : 0;
    if (!(s.valRiduzioneAerante > 0 && origine > 0 && origine < 2)) return rules::limitiRipristinati(ACRcksel, origine);
    const auto perdita = rules::perditaAria(s);
    const double V = s.CenereOFumo == 4 ? rules::tronca(rules::calcolaRckDaAC(tabelle, origine, rules::kCementoGenerico,
                                                                              rules::kClasseFumo, 0, 28, perdita) *
                                                        rules::kFattoreFumo)
                                        : arrotonda(rules::calcolaRckDaAC(tabelle, origine, rules::kCementoGenerico,
                                                                          curva.ccCemento, 0, 28, perdita));
    const double r = arrotonda(V / aria);
    switch (s.CenereOFumo) {
    case 3:
        return rules::limitiRipristinati(ACRcksel, rules::calcolaACRequisito(tabelle, r / f, rules::kCementoGenerico,
                                                                             rules::kClasseFumo, s.kDelta, 28));
    case 4:
        return rules::limitiRipristinati(
            ACRcksel, rules::calcolaACRequisito(tabelle, (r + intM(s.kDelta) / f) / rules::kFattoreFumo,
                                                rules::kCementoGenerico, rules::kClasseFumo, 0, 28));
    default:
        return rules::limitiRipristinati(
            ACRcksel, rules::calcolaACRequisito(tabelle, r / f, curva.deCemento, curva.ccCemento, s.kDelta / f, 28));
    }
}

rules::DatiFinali CorreggiDatiFinali(const rules::TabelleRiferimento& tabelle, const session::DesignState& s,
                                     rules::DatiFinali dati) {
    const Integer su = 1, giu = 0;
    const bool cubi = session::provini(s) == session::Provini::cubi;
    const Integer m = cubi ? intM(s.kDelta) : intM(s.kDelta / rules::kFattoreCilindroCubo);
    const char* listaSu = listaClassi(s.TipoNorma, true);
    Integer c = basic::arrotondaClasse(basic::toInteger(static_cast<long long>(dati.rckFinale) - m), 3, listaSu, su);
    if (!cubi) c = classeConvertibile(c, listaSu, true);
    dati.rckFinale = rules::resistenzaDiClasse(s, c, m, ConvRFck);

    double cercata = c, margine = m;
    if (s.additivoAerante) {
        cercata = arrotonda(c / quotaAria(s));
        margine = arrotonda(m / quotaAria(s));
    }
    const rules::Curva curva = rules::scegliCurva(s);
    const double w =
        s.CenereOFumo == 4
            ? rules::calcolaACDaRck(tabelle, (cercata + intM(s.kDelta)) / rules::kFattoreFumo, dati.ACRiferimento,
                                    rules::kCementoGenerico, rules::kClasseFumo, -0.5, 28)
            : rules::calcolaACDaRck(tabelle, cercata, dati.ACRiferimento, rules::kCementoGenerico, curva.ccCemento,
                                    margine, 28);
    if (w != 2) {
        // rckFinale is a strength of the design's specimens: a cylinder
        // design takes the cylinder margin and the class's minimum as the
        // cylinder strength of its class.
        const Integer margine = cubi ? m : intM(s.kDelta);
        const Integer minimoClasse = cubi ? s.rckCE : intM(fckDiClasse(s.rckCE));
        if (dati.ACRiferimento == s.ACRcksel) {
            dati.rckFinale = basic::toInteger(static_cast<long long>(s.rckSel) + margine);
        } else if (dati.ACRiferimento == s.valClasseEsposizione && dati.rckFinale - 5 <= minimoClasse + margine &&
                   m <= 5 && s.accValCE >= s.valClasseEsposizione) {
            dati.rckFinale = basic::toInteger(static_cast<long long>(minimoClasse) + margine);
        } else {
            dati.ACRiferimento = w;
        }
        return dati;
    }
    // The class below c, whose strength the curve reaches: for cubes the
    // class of rckFinale − m − 1, for cylinders in their own figures.
    const char* listaGiu = listaClassi(s.TipoNorma, false);
    Integer sotto = basic::arrotondaClasse(basic::toInteger(static_cast<long long>(c) - 1), 3, listaGiu, giu);
    if (!cubi) sotto = classeConvertibile(sotto, listaGiu, false);
    dati.rckFinale = rules::resistenzaDiClasse(s, sotto, m, ConvRFck);
    return dati;
}

Integer arrotondaConcem(const session::DesignState& s) {
    const Integer m = intM(s.kDelta);
    const Integer su = 1;
    const char* lista = listaClassi(s.TipoNorma, false);
    const Integer netta = basic::toInteger(static_cast<long long>(s.rckFinale) - m);
    if (session::provini(s) == session::Provini::cubi || netta <= 0) {
        const Integer classe = basic::arrotondaClasse(netta, 3, lista, su);
        return basic::toInteger(static_cast<long long>(m) + classe);
    }
    // A cylinder strength goes up to the cylinder strength of a class.
    const Integer classe =
        classeConvertibile(basic::arrotondaClasse(intM(rckDiClasse(netta)), 3, lista, su), lista, true);
    return rules::resistenzaDiClasse(s, classe, m, ConvRFck);
}

}  // namespace edition2014
