/*
 * Rounds strengths to an edition's strength classes and converts between cube and cylinder
 * figures. arrotondaClasse rounds over a class list, classeConvertibile moves a cylinder design's
 * class to one with a cylinder pair, and resistenzaDiClasse adds the margin in the design's
 * figures. CorreggiDatiFinali chains these and asks the cement curve for the class's ratio;
 * arrotondaConcem rounds the stored rckFinale the same way without the curve.
 */
#include "rules/strength_classes.h"

#include <string>

#include "rules/rounding.h"
#include "rules/strength_curves.h"

namespace rules {

namespace {

// A cylinder design's cube class moved to one with a cylinder pair, as the
// edition moves it, over the list rounded over.
basic::Integer classeConvertibile(basic::Integer cubo, std::span<const basic::Integer> lista, Verso verso,
                                  const ClassiEdizione& classi) {
    // A value at or below 0, or a class that already has a pair, stays as it is.
    if (cubo <= 0 || ConvRFck(cubo, 1, classi) != 0) return cubo;
    std::optional<basic::Integer> scelta;
    auto candidata = [&](basic::Integer classe) {
        // Upward keeps only the first class above cubo; downward overwrites, so the last class
        // below cubo wins. With kClassi, 65 goes up to 67 and down to 60.
        if (verso == Verso::su ? classe > cubo && !scelta : classe < cubo) scelta = classe;
    };
    if (classi.senzaCoppia == ClasseSenzaCoppia::cuboDelleCoppie) {
        for (const CoppiaClassi& coppia : classi.coppie) candidata(coppia.cubo);
    } else {
        // List classes without a pair are skipped, so a chosen class always has one.
        for (basic::Integer classe : lista)
            if (ConvRFck(classe, 1, classi) != 0) candidata(classe);
    }
    return scelta.value_or(cubo);
}

}  // namespace

double quotaAria(const session::DesignState& s) {
    if (s.valRiduzioneAerante >= 100)
        throw basic::RuntimeError("riduzione per aria inglobata non valida: " + std::to_string(s.valRiduzioneAerante) +
                                  "%");
    return (100.0 - s.valRiduzioneAerante) / 100.0;
}

std::span<const basic::Integer> listaClassi(const ClassiEdizione& classi, basic::Integer norma, bool con115) {
    const std::span<const basic::Integer> lista = norma == 2 ? classi.uniEn206 : classi.uni11104;
    // first(size − 1) drops the last class, the 115 that the lists end with.
    return con115 ? lista : lista.first(lista.size() - 1);
}

basic::Integer arrotondaClasse(basic::Integer valore, std::span<const basic::Integer> lista, Verso verso) {
    if (valore <= 0 || lista.empty()) return valore;
    // The scan starts at the second class: over kClassiUni11104, 10 rounds up to 20 and down to
    // 15, and 33 rounds down to 30.
    for (std::size_t i = 1; i < lista.size(); ++i) {
        if (verso == Verso::su && lista[i] >= valore) return lista[i];
        if (verso == Verso::giu && lista[i] > valore) return lista[i - 1];
    }
    return lista.back();
}

double ConvRFck(double valore, basic::Integer tipo, const ClassiEdizione& classi) {
    for (const CoppiaClassi& coppia : classi.coppie) {
        if (tipo == 1 && coppia.cubo == valore) return coppia.cilindro;
        if (tipo == 2 && coppia.cilindro == valore) return coppia.cubo;
    }
    return 0;
}

double altraSpecie(double valore, basic::Integer tipo, const ClassiEdizione& classi) {
    const double classe = ConvRFck(valore, tipo, classi);
    if (classe != 0) return classe;
    // E.g. 33 as a cube gives 26.4, half up to 26; 26 as a cylinder gives 32.5, up to 33.
    return basic::roundHalfUp(tipo == 1 ? valore * kFattoreCilindroCubo : valore / kFattoreCilindroCubo);
}

double fckDiClasse(double rck, const ClassiEdizione& classi) { return altraSpecie(rck, 1, classi); }

double rckDiClasse(double fck, const ClassiEdizione& classi) { return altraSpecie(fck, 2, classi); }

double fckDiClasse(double rck) { return fckDiClasse(rck, kClassi); }

double rckDiClasse(double fck) { return rckDiClasse(fck, kClassi); }

basic::Integer resistenzaDiClasse(const session::DesignState& s, basic::Integer classe, const ClassiEdizione& classi) {
    const basic::Integer margine = intM(s.kDelta);
    if (session::provini(s) == session::Provini::cubi)
        return basic::toInteger(static_cast<long long>(classe) + margine);
    // A class without a pair gives 0 here, leaving just the margin; this file passes cylinder
    // classes through classeConvertibile first.
    return intM(ConvRFck(classe, 1, classi) + margine);
}

DatiFinali CorreggiDatiFinali(const TabelleRiferimento& tabelle, const session::DesignState& s, DatiFinali dati,
                              const ClassiEdizione& classi) {
    const bool cilindri = session::provini(s) != session::Provini::cubi;
    // The margin in cube figures, with which the class is found and asked of
    // the curve.
    const basic::Integer c = cilindri ? intM(s.kDelta / kFattoreCilindroCubo) : intM(s.kDelta);
    const std::span<const basic::Integer> listaSu = listaClassi(classi, s.TipoNorma, true);
    // E.g. cubes, rckFinale 33 and margin 4: 29 rounds up to 30, and rckFinale becomes 34.
    basic::Integer b =
        arrotondaClasse(basic::toInteger(static_cast<long long>(dati.rckFinale) - c), listaSu, Verso::su);
    if (cilindri) b = classeConvertibile(b, listaSu, Verso::su, classi);
    dati.rckFinale = resistenzaDiClasse(s, b, classi);

    double cercata = b, margineCercato = c;
    if (s.additivoAerante) {
        // The edition's fixed share wins over the design's own. E.g. with 0.8, class 30 gives
        // 37.5, taken to 38, and margin 10 gives 12.5, taken to 12, halves going to the even
        // neighbour.
        const double quota = classi.quotaAriaFissa ? *classi.quotaAriaFissa : quotaAria(s);
        cercata = arrotonda(b / quota);
        margineCercato = arrotonda(c / quota);
    }
    const Curva curva = scegliCurva(s);
    // With silica fume and 52.5 R the strength asked already holds the
    // margin intM(kDelta): the curve is asked for it with none.
    const double r = s.CenereOFumo == 4 ? calcolaACDaRck(tabelle, (cercata + intM(s.kDelta)) / kFattoreFumo,
                                                         dati.ACRiferimento, kCementoGenerico, kClasseFumo, 0, 28)
                                        : calcolaACDaRck(tabelle, cercata, dati.ACRiferimento, kCementoGenerico,
                                                         curva.ccCemento, margineCercato, 28);
    // r stays 2 when the curve has no point for the class while the ceiling was already 2, that is
    // no limit.
    if (r != 2) {
        // rckFinale is a strength of the design's specimens: a cylinder
        // design takes the cylinder margin and the class's minimum as the
        // cylinder strength of its class.
        const basic::Integer margine = intM(s.kDelta);
        const basic::Integer minimoClasse = cilindri ? intM(fckDiClasse(s.rckCE, classi)) : s.rckCE;
        if (dati.ACRiferimento == s.ACRcksel) {
            dati.rckFinale = intM(s.rckSel + margine);
        } else if (dati.ACRiferimento == s.valClasseEsposizione && dati.rckFinale - 5 <= minimoClasse + margine &&
                   s.accValCE >= s.valClasseEsposizione && c <= 5) {
            // With the exposure limit governing and the class found within 5 of its minimum plus
            // margin (and the other two checks met), the final strength drops back to that minimum
            // plus margin.
            dati.rckFinale = basic::toInteger(static_cast<long long>(minimoClasse) + margine);
        } else {
            // Otherwise the class's own ratio governs; it cannot exceed the old one, which was the
            // ceiling.
            dati.ACRiferimento = r;
        }
        return dati;
    }
    // The class below b, whose strength the curve reaches: for cubes the
    // class of rckFinale − c − 1, for cylinders in their own figures.
    const std::span<const basic::Integer> listaGiu = listaClassi(classi, s.TipoNorma, false);
    // E.g. b 30 over kClassiUni11104: 29 rounds down to 25. This list lacks 115.
    basic::Integer h = arrotondaClasse(basic::toInteger(static_cast<long long>(b) - 1), listaGiu, Verso::giu);
    if (cilindri) h = classeConvertibile(h, listaGiu, Verso::giu, classi);
    dati.rckFinale = resistenzaDiClasse(s, h, classi);
    return dati;
}

basic::Integer arrotondaConcem(const session::DesignState& s, const ClassiEdizione& classi) {
    const basic::Integer m = intM(s.kDelta);
    const std::span<const basic::Integer> lista = listaClassi(classi, s.TipoNorma, false);
    const basic::Integer netta = basic::toInteger(static_cast<long long>(s.rckFinale) - m);
    // At or below 0 arrotondaClasse hands netta back, so rckFinale comes back unchanged.
    if (session::provini(s) == session::Provini::cubi || netta <= 0)
        return basic::toInteger(static_cast<long long>(m) + arrotondaClasse(netta, lista, Verso::su));
    // A cylinder strength goes up to the cylinder strength of a class.
    const basic::Integer classe = classeConvertibile(
        arrotondaClasse(intM(rckDiClasse(netta, classi)), lista, Verso::su), lista, Verso::su, classi);
    // E.g. cylinders, rckFinale 30, margin 4: 26 is no paired cylinder class, so 32.5 goes to 33,
    // up to class 35, whose pair 28 plus 4 gives 32.
    return resistenzaDiClasse(s, classe, classi);
}

}  // namespace rules
