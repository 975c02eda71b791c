/*
 * Works out a design's concrete cover from the ClasEspCopriferro table. The exposure-class text is
 * cut into at most three class names. Each name is looked up through CopriferroDaClasse and
 * copriferroTabellato, reading column "ca" for Tpo 1 and "cap" for Tpo 2. The largest cover found
 * raises the design's starting cover. Warnings for classes with no row, or for a bad Tpo, collect
 * in one list in class order, and the loop carries on past them.
 */
#include "rules/cover.h"

#include <algorithm>
#include <vector>

#include "platform/basic/text.h"
#include "rules/reference_lookup.h"

namespace rules {

namespace {

// The class text cut at its first two "+": at most three pieces, each
// trimmed. The acid-protection part names no class and is left out.
std::vector<std::string> classiDellaClasse(const std::string& classe) {
    std::vector<std::string> pezzi;
    std::string resto = classe;
    // Only the first two "+" cut the text, so "XC4 + XF3 + protezione antiacidi" gives "XC4",
    // "XF3" and the coating part, which is then dropped.
    for (int i = 0; i < 2; ++i) {
        auto piu = resto.find('+');
        if (piu == std::string::npos) break;
        pezzi.push_back(resto.substr(0, piu));
        resto = resto.substr(piu + 1);
    }
    pezzi.push_back(resto);
    std::vector<std::string> classi;
    for (const std::string& pezzo : pezzi) {
        std::string nome = basic::trim(pezzo);
        // An empty piece, as in "XC4+", stays in the list as "" and later gives no cover and no
        // warning.
        if (nome != "protezione antiacidi") classi.push_back(nome);
    }
    return classi;
}

}  // namespace

std::optional<basic::Integer> CopriferroDaClasse(const TabelleRiferimento& tabelle, const std::string& ClasseEsp,
                                                 basic::Integer Tpo, Avvisi& avvisi) {
    // An empty name returns nothing without adding a warning.
    if (ClasseEsp.empty()) return std::nullopt;
    return copriferroTabellato(tabelle, ClasseEsp, Tpo, avvisi);
}

std::optional<basic::Integer> copriferroTabellato(const TabelleRiferimento& tabelle, const std::string& ClasseEsp,
                                                  basic::Integer Tpo, Avvisi& avvisi) {
    db::Recordset rs = tabelle.clasEspCopriferro(ClasseEsp);
    if (rs.eof()) {
        avvisi.emplace_back("Si è verificato un errore sull'estrazione del copriferro relativo alla classe di "
                            "esposizione selezionata");
        return std::nullopt;
    }
    // Tpo is checked only after the row is found, so a class with no row gets the row warning even
    // when Tpo is wrong.
    if (Tpo != 1 && Tpo != 2) {
        avvisi.emplace_back("Errore nell'inserimento della tipologia di truttura per la estrazione del copriferro");
        return std::nullopt;
    }
    const std::string campo = Tpo == 1 ? "ca" : "cap";
    return basic::toInteger(numero(rs, campo, {"ClasEspCopriferro", "ClassEsp " + ClasseEsp}));
}

Copriferro calcolaCopriferro(const TabelleRiferimento& tabelle, const session::DesignState& s, basic::Integer tipStr) {
    // The loop starts from the design's own cover and only takes the larger value, so the result
    // never drops below dimeCopriferro.
    Copriferro copriferro{s.dimeCopriferro, {}};
    for (const std::string& classe : classiDellaClasse(s.classeEsposizione)) {
        if (const auto c = CopriferroDaClasse(tabelle, classe, tipStr, copriferro.avvisi))
            copriferro.dimeCopriferro = std::max(copriferro.dimeCopriferro, *c);
    }
    return copriferro;
}

}  // namespace rules
