/*
 * Gives the printed name of a binder's addition code, falling back to the code itself.
 */
#include "platform/reports/sheet_rules.h"

namespace reports {

std::string nomeAggiunta(const Legante& legante) {
    if (legante.codice == "CV") return "Ceneri volanti";
    if (legante.codice == "FS") return "Fumo di silice";
    return legante.codice;
}

}  // namespace reports
