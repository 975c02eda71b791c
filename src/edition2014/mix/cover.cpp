/*
 * Raises the design's cover to the tabulated cover of up to two exposure classes taken from the
 * class text. X0 looks nothing up, and warnings from each lookup are collected in the result.
 */
#include "edition2014/mix/cover.h"

#include <algorithm>

#include "platform/basic/text.h"

namespace edition2014 {

std::optional<basic::Integer> CopriferroDaClasse(const rules::TabelleRiferimento& tabelle, const std::string& ClasseEsp,
                                                 basic::Integer Tpo, rules::Avvisi& avvisi) {
    if (ClasseEsp == "X0") return std::nullopt;
    return rules::copriferroTabellato(tabelle, ClasseEsp, Tpo, avvisi);
}

rules::Copriferro calcolaCopriferro(const rules::TabelleRiferimento& tabelle, const session::DesignState& s,
                                    basic::Integer tipStr) {
    rules::Copriferro copriferro{s.dimeCopriferro, {}};
    // alzaA only ever raises the cover: a tabulated cover below dimeCopriferro leaves it
    // unchanged, and a missing one adds only its warning.
    auto alzaA = [&](const std::string& classe) {
        if (const auto c = edition2014::CopriferroDaClasse(tabelle, classe, tipStr, copriferro.avvisi))
            copriferro.dimeCopriferro = std::max(copriferro.dimeCopriferro, *c);
    };
    std::string resto = s.classeEsposizione;
    const std::string prima = basic::estraiElemento(resto, "+");
    if (!prima.empty()) alzaA(prima);
    const std::string seconda = basic::estraiElemento(resto, "+");
    // When the second extraction yields nothing, the text left in resto is looked up in its place.
    alzaA(seconda.empty() ? resto : seconda);
    return copriferro;
}

}  // namespace edition2014
