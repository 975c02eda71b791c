#include "edition2014/mix/cover.h"

#include "platform/basic/text.h"
#include "rules/cover.h"
#include "rules/state_guard.h"
#include "shell/design_state.h"

namespace edition2014 {

void CopriferroDaClasse(const std::string& ClasseEsp, basic::Integer Tpo) {
    if (ClasseEsp != "X0") rules::copriferroTabellato(ClasseEsp, Tpo);
}

void calcolaCopriferro(basic::Integer tipStr) {
    rules::StatoIntatto guardia;
    std::string resto = shell::designState().classeEsposizione;
    const std::string prima = basic::estraiElemento(resto, "+");
    if (!prima.empty()) CopriferroDaClasse(prima, tipStr);
    const std::string seconda = basic::estraiElemento(resto, "+");
    CopriferroDaClasse(seconda.empty() ? resto : seconda, tipStr);
}

}  // namespace edition2014
