#include "edition2014/mix/cover.h"

#include "platform/basic/text.h"
#include "platform/forms/messages.h"
#include "rules/reference_lookup.h"
#include "rules/state_guard.h"
#include "shell/connection.h"
#include "shell/design_state.h"

namespace edition2014 {

void CopriferroDaClasse(const std::string& ClasseEsp, basic::Integer Tpo) {
    if (ClasseEsp == "X0") return;
    const db::Recordset rs = shell::cnn1().query("SELECT * FROM ClasEspCopriferro WHERE ClassEsp = ?", {ClasseEsp});
    if (rs.eof()) {
        forms::msgBox("Si è verificato un errore sull'estrazione del copriferro relativo alla classe di esposizione "
                      "selezionata");
        return;
    }
    if (Tpo != 1 && Tpo != 2) {
        forms::msgBox("Errore nell'inserimento della tipologia di truttura per la estrazione del copriferro");
        return;
    }
    const double copriferro = rules::numero(rs, Tpo == 1 ? "ca" : "cap", {"ClasEspCopriferro", "ClassEsp " + ClasseEsp});
    shell::DesignState& s = shell::designState();
    s.dimeCopriferro = basic::massimoIntero(s.dimeCopriferro, basic::toInteger(copriferro));
}

void calcolaCopriferro(basic::Integer tipStr) {
    rules::StatoIntatto guardia;
    std::string resto = shell::designState().classeEsposizione;
    const std::string prima = basic::estraiElemento(resto, "+");
    if (!prima.empty()) CopriferroDaClasse(prima, tipStr);
    const std::string seconda = basic::estraiElemento(resto, "+");
    CopriferroDaClasse(seconda.empty() ? resto : seconda, tipStr);
}

} // namespace edition2014
