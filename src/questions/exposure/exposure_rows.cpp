/*
 * Holds the Loads and the yes/no row builder that the exposure branch files share.
 */
#include "questions/exposure/exposure_rows.h"

#include "panel/panel_lines.h"
#include "session/design_state.h"

namespace questions::esposizione {

// An empty text with 0 blanks the class line of the panel.
void svuotaRigaClasse() { panel::getClasseEsp("", 0); }

void svuotaRigaClasseSenzaAria() {
    svuotaRigaClasse();
    // Only additivoAerante is touched; the rest of the design state stays as it was.
    session::designState().additivoAerante = false;
}

wizard::QuestionRow domandaSiNo(std::string codice, std::string titolo, std::string testo, std::string nota,
                                std::function<void()> caricamento) {
    // Every yes/no row has the caption "Domanda 4" and no options.
    wizard::QuestionRow r{
        .codice = std::move(codice),
        .caption = "Domanda 4",
        .titolo = std::move(titolo),
        .testo = std::move(testo),
        .nota = std::move(nota),
        .verifica = wizard::Verifica::SiNo,
        .caricamento = std::move(caricamento),
    };
    return r;
}

}  // namespace questions::esposizione
