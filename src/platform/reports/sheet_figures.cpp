/*
 * Names a binder's addition and builds the sheets' binder rows, each a caption and a value in
 * kg/m³.
 */
#include "platform/reports/sheet_figures.h"

#include "platform/reports/row_text.h"

namespace reports {

std::string nomeAggiunta(const Legante& legante) {
    if (legante.codice == "CV") return "Ceneri volanti";
    if (legante.codice == "FS") return "Fumo di silice";
    // Codes other than CV and FS print as the code itself.
    return legante.codice;
}

const char* captionRapporto(bool conAggiunta) {
    return conAggiunta ? "Rapporto acqua/legante" : "Rapporto acqua/cemento";
}

std::vector<std::vector<std::string>> righeLegante(const Legante& legante, const std::string& tipoCemento) {
    std::vector<std::vector<std::string>> righe{{"Cemento" + (tipoCemento.empty() ? std::string() : " " + tipoCemento),
                                                 conUnita(cifra(legante.cemento), kKgM3)}};
    // Only an addition code adds the addition and sum rows: 300 and 50 give a binder of 350. With
    // an empty code the cement row stands alone.
    if (!legante.codice.empty()) {
        righe.push_back({nomeAggiunta(legante), conUnita(cifra(legante.aggiunta), kKgM3)});
        righe.push_back({"Legante (cemento + aggiunta)", conUnita(cifra(legante.cemento + legante.aggiunta), kKgM3)});
    }
    return righe;
}

}  // namespace reports
