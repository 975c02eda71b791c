#include "rules/cover.h"

#include <algorithm>
#include <vector>

#include "platform/basic/text.h"
#include "rules/reference_lookup.h"
#include "session/connection.h"
#include "session/design_state.h"

namespace rules {

namespace {

// The class text cut at its first two "+": at most three pieces, each
// trimmed. The acid-protection part names no class and is left out.
std::vector<std::string> classiDellaClasse(const std::string& classe) {
    std::vector<std::string> pezzi;
    std::string resto = classe;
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
        if (nome != "protezione antiacidi") classi.push_back(nome);
    }
    return classi;
}

}  // namespace

void CopriferroDaClasse(const std::string& ClasseEsp, basic::Integer Tpo, Avvisi& avvisi) {
    if (!ClasseEsp.empty()) copriferroTabellato(ClasseEsp, Tpo, avvisi);
}

void copriferroTabellato(const std::string& ClasseEsp, basic::Integer Tpo, Avvisi& avvisi) {
    db::Recordset rs = session::cnn1().query("SELECT * FROM ClasEspCopriferro WHERE ClassEsp = ?", {ClasseEsp});
    if (rs.eof()) {
        avvisi.emplace_back("Si è verificato un errore sull'estrazione del copriferro relativo alla classe di "
                            "esposizione selezionata");
        return;
    }
    if (Tpo != 1 && Tpo != 2) {
        avvisi.emplace_back("Errore nell'inserimento della tipologia di truttura per la estrazione del copriferro");
        return;
    }
    const std::string campo = Tpo == 1 ? "ca" : "cap";
    double copriferro = numero(rs, campo, {"ClasEspCopriferro", "ClassEsp " + ClasseEsp});
    session::DesignState& s = session::designState();
    s.dimeCopriferro = std::max(s.dimeCopriferro, basic::toInteger(copriferro));
}

Avvisi calcolaCopriferro(basic::Integer tipStr) {
    Avvisi avvisi;
    for (const std::string& classe : classiDellaClasse(session::designState().classeEsposizione)) {
        CopriferroDaClasse(classe, tipStr, avvisi);
    }
    return avvisi;
}

}  // namespace rules
