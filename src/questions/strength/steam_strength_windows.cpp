// The specimen question and the five steam-cured strength questions.

#include <optional>
#include <string>

#include "panel/panel_lines.h"
#include "platform/basic/numbers.h"
#include "questions/strength/limit_lines.h"
#include "questions/strength/steam_strength_panel.h"
#include "questions/strength/strength_rows.h"
#include "session/design_state.h"

namespace questions {

namespace {

using wizard::Etichetta;
using wizard::Limite;
using wizard::QuestionRow;
using wizard::Via;

// An empty box means no requirement at that age and goes as "". Otherwise
// the number, rounded to a whole number, must lie above 0 and within the
// maximum the window shows, and the number as typed must not be below the
// last strength of an earlier age.
std::optional<std::string> resistenzaVapore(const std::string& testo, Via, double minimo, double massimo) {
    if (testo.empty()) return std::string{};
    const double letto = basic::valCommaOrInfinity(testo);
    const double intero = basic::roundHalfEven(letto);
    // Beyond 16 bits it can be no accepted strength: refused like one.
    if (intero < -32768 || intero > 32767) return std::nullopt;
    if (intero > massimo || intero <= 0 || letto < minimo) return std::nullopt;
    return std::to_string(static_cast<int>(intero));
}

struct Eta {
    const char* codice;
    const char* titolo;
    const char* testo;
    const char* riferimento;
    double session::DesignState::*limite;
};

constexpr Eta eta[] = {
    {"6", "Immissione dati resistenza dopo ciclo di vapore a 18h",
     "Digitare la resistenza meccanica a compressione, in N/mm², dopo il ciclo di vapore alla stagionatura di 18h",
     "valore massimo per Rcmv  :", &session::DesignState::acVap18h},
    {"7", "Immissione dati resistenza dopo ciclo di vapore a 1 gg",
     "Digitare la resistenza meccanica a compressione, in N/mm², dopo il ciclo di vapore alla stagionatura di  1 gg",
     "valore massimo per Rcmv  :", &session::DesignState::acVap1gg},
    {"8", "Immissione dati resistenza dopo ciclo di vapore a 3 gg",
     "Digitare la resistenza meccanica a compressione, in N/mm², dopo il ciclo di vapore alla stagionatura di  3 gg",
     "valore massimo per Rcmv  :", &session::DesignState::acVap3gg},
    {"9", "Immissione dati resistenza dopo ciclo di vapore a  7 gg",
     "Digitare la resistenza meccanica a compressione, in N/mm², dopo il ciclo di vapore alla stagionatura di  7 gg",
     "valore massimo per Rcmv  :", &session::DesignState::acVap7gg},
    {"10", "Immissione dati resistenza dopo ciclo di vapore a  28 gg",
     "Digitare la resistenza meccanica a compressione, in N/mm² , dopo il ciclo di vapore alla stagionatura di  28 gg",
     "valore massimo per Rcmv :", &session::DesignState::acVap28gg},
};

QuestionRow rigaVapore(const Eta& e) {
    const bool ultima = std::string(e.codice) == "10";
    return QuestionRow{
        .codice = e.codice,
        .caption = "Domanda 4",
        .titolo = e.titolo,
        .testo = e.testo,
        .nota = "Se per la stagionatura non esiste esigenza di resistenza meccanica ",
        .nota2 = "battere  <  INVIO >",
        .etichette = {Etichetta{.nome = "lblRiferimentoL", .caption = e.riferimento, .posto = {480, 2040, 4000, 375}},
                      Etichetta{.nome = "lblRiferimento", .posto = {4560, 2040, 1500, 375}}},
        .verifica = wizard::Verifica::NumeroInRange,
        .minimo = Limite{.campo = "minimo"},
        .massimo = Limite{.etichetta = "lblRiferimento"},
        .verificaPropria = resistenzaVapore,
        // An age asked again starts without a limit of its own.
        .caricamento =
            [limite = e.limite, ultima] {
                if (ultima) liberaLimiteVapore();
                session::designState().*limite = 2;
            },
        .chiudeConEsci = {nomePannelloVapore},
    };
}

}  // namespace

std::vector<QuestionRow> righeProviniEVapore() {
    std::vector<QuestionRow> righe{
        QuestionRow{
            .codice = "5",
            .caption = "Domanda 4",
            .titolo = "Immissione dati geometria del provino",
            .testo = "La classe di resistenza del CLS a che tipo di provini è riferita ?",
            .opzioni = {{"1  = Cubici        (con lato di 10-30 cm )"},
                        {"2  = Cilindrici    (con altezza/diametro =  2 )"}},
            .caricamento = [] { panel::getCubici(""); },
        },
    };
    for (const Eta& e : eta) righe.push_back(rigaVapore(e));
    return righe;
}

}  // namespace questions
