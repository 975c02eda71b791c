#include "edition2014/mix/cover.h"

#include "platform/basic/text.h"
#include "session/design_state.h"

namespace edition2014 {

void CopriferroDaClasse(const std::string& ClasseEsp, basic::Integer Tpo, rules::Avvisi& avvisi) {
    if (ClasseEsp != "X0") rules::copriferroTabellato(ClasseEsp, Tpo, avvisi);
}

rules::Avvisi calcolaCopriferro(basic::Integer tipStr) {
    rules::Avvisi avvisi;
    std::string resto = session::designState().classeEsposizione;
    const std::string prima = basic::estraiElemento(resto, "+");
    if (!prima.empty()) CopriferroDaClasse(prima, tipStr, avvisi);
    const std::string seconda = basic::estraiElemento(resto, "+");
    CopriferroDaClasse(seconda.empty() ? resto : seconda, tipStr, avvisi);
    return avvisi;
}

}  // namespace edition2014
