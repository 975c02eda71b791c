/*
 * Decides which asked strength classes a finished design falls short of and words the warning
 * about them. classiNonRaggiunte gathers, from the design state, the certified class and each
 * missed class in the design's own figures. avvisoClassiNonRaggiunte turns that result into the
 * message, and classiNonRaggiunteRiga repeats the test for a stored row from its saved figures.
 */
#include "rules/unmet_classes.h"

#include "rules/certified_figures.h"
#include "rules/rounding.h"

namespace rules {

ClassiNonRaggiunte classiNonRaggiunte(const session::DesignState& s, const ClassiEdizione& classi) {
    ClassiNonRaggiunte mancate;
    mancate.certificata = resistenzaCertificata(s);
    const bool cilindri = session::provini(s) == session::Provini::cilindri;
    if (s.rckCE > 0) {
        // A cylinder design certifies an fck, so it is mapped to its cube pair before it is
        // compared with the cube minimum rckCE.
        const double cubo = cilindri ? altraSpecie(mancate.certificata, 2, classi) : mancate.certificata;
        if (cubo < s.rckCE) {
            // The missed class is reported in the design's figures: for cylinders, the fck paired
            // with rckCE.
            const double classe = cilindri ? altraSpecie(s.rckCE, 1, classi) : s.rckCE;
            mancate.classi.push_back({OrigineClasse::esposizione, basic::toInteger(classe)});
        }
    }
    // rckSel is already in the design's figures, so it is compared directly and pushed after the
    // exposure entry; e.g. certified 30 and rckSel 35 adds {richiesta, 35}.
    if (s.rckSel > 0 && mancate.certificata < s.rckSel) mancate.classi.push_back({OrigineClasse::richiesta, s.rckSel});
    return mancate;
}

std::string avvisoClassiNonRaggiunte(const ClassiNonRaggiunte& mancate, const session::DesignState& s) {
    if (mancate.classi.empty()) return "";
    const std::string sigla = session::provini(s) == session::Provini::cilindri ? "fck " : "Rck ";
    auto classe = [&](basic::Integer valore) { return sigla + std::to_string(valore) + " N/mm²"; };
    std::string testo = "Il calcestruzzo non raggiunge la classe di resistenza richiesta: con il cemento scelto "
                        "raggiunge la classe " +
                        classe(mancate.certificata) + ".";
    bool richiesta = false, esposizione = false;
    for (const ClasseNonRaggiunta& c : mancate.classi) {
        if (c.origine == OrigineClasse::esposizione) {
            esposizione = true;
            testo += "\rLa classe di esposizione " + s.classeEsposizione + " richiede " + classe(c.classe) + ".";
        } else {
            richiesta = true;
            testo += "\rLa resistenza richiesta ai fini statici è " + classe(c.classe) + ".";
        }
    }
    std::string vie = "un cemento di classe di resistenza superiore";
    if (richiesta)
        vie += esposizione ? ", una resistenza richiesta inferiore" : " o una resistenza richiesta inferiore";
    if (esposizione) vie += " o una classe di esposizione meno severa, se l'ambiente lo consente";
    return testo + "\rCon Indietro si può scegliere " + vie + ".";
}

ClassiNonRaggiunteRiga classiNonRaggiunteRiga(double rckMinima, double richiesta, std::optional<double> rckFinale,
                                              std::optional<double> fck, bool cilindri) {
    auto sotto = [](double chiesta, std::optional<double> certificata) {
        return chiesta > 0 && certificata && *certificata < chiesta;
    };
    // The exposure minimum is always a cube strength, so only the requested class switches to fck
    // for cylinders.
    return {sotto(rckMinima, rckFinale), sotto(richiesta, cilindri ? fck : rckFinale)};
}

}  // namespace rules
