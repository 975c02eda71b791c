// Formwork removal: the age, the curing temperature, the accelerator and
// the strength required at removal.

#include <string>

#include "panel/panel_lines.h"
#include "platform/basic/numbers.h"
#include "platform/forms/application.h"
#include "questions/strength/limit_lines.h"
#include "questions/strength/strength_rows.h"
#include "session/design_state.h"

namespace questions {

namespace {

using session::designState;
using wizard::Etichetta;
using wizard::Limite;
using wizard::Opzione;
using wizard::Posto;
using wizard::QuestionRow;

// Removal after one day cannot be asked for the coldest band.
bool bandaFreddaAUnGiorno(const std::string& risposta) {
    // Serves as the esclusa check of 15_x: answer "1", the 0–4 °C band, is excluded when the
    // removal age is one day.
    return designState().ggScassero == 1 && basic::val(risposta) == 1;
}

// Runs as 15_x_x_n opens. It clears the panel lines that its answer fills and frees (a/c)5 only
// under natural curing. It also words the question by specimen type: Rcm for cubes, fcm for any
// other type.
void caricaResistenzaScassero() {
    panel::getACMin(0);
    panel::getRckFinale(0);
    if (!designState().Vapore) liberaLimiteVapore();
    forms::form("frmQuery15_x_x_n").control("lblTesto1").caption =
        session::provini(designState()) == session::Provini::cubi
            ? "Quale resistenza meccanica a compressione (Rcm) è richiesta ai fini dello scassero ?"
            : "Quale resistenza meccanica a compressione (fcm) è richiesta ai fini dello scassero ?";
    // The removal data and Rcm lines start empty until risposta15_x_x_n fills them.
    panel::getDatiScassero(0, "");
    panel::getRcmScassero(0);
}

}  // namespace

// The values N, 1, 3 and 7 of question 15 are the answers that sceltaGiorniScassero and risposta15
// branch on. The options of 15_x carry empty values, so risposta15_x reads the typed digit.
std::vector<QuestionRow> righeScassero() {
    return {
        QuestionRow{
            .codice = "15",
            .caption = "Domanda 4",
            .titolo = "Immissione dati esigenze di Scassero",
            .testo = "E richiesta  per il conglomerato una resistenza meccanica alle stagionature brevi (1,3,7 "
                     "giorni) per esigenze di scassero e di carattere esecutivo ?",
            .opzioni = {Opzione{"N = Non è richiesta resistenza allo scassero", "N", Posto{480, 1200, 6800, 375}},
                        Opzione{"1 = E' richiesta resistenza  allo scassero  a 1 gg", "1", Posto{480, 1620, 6800, 375}},
                        Opzione{"3 = E' richiesta resistenza  allo scassero  a 3 gg", "3",
                                Posto{7440, 1200, 6800, 375}},
                        Opzione{"7 = E' richiesta resistenza  allo scassero  a 7 gg", "7",
                                Posto{7440, 1620, 6800, 375}}},
            .verifica = wizard::Verifica::CodiceLettere,
            .codici = {"N", "1", "3", "7"},
            .caricamento =
                [] {
                    // Opening question 15 zeroes the minimum ratio and the final strength, because
                    // either road through the answers recomputes them.
                    panel::getACMin(0);
                    panel::getRckFinale(0);
                },
        },
        QuestionRow{
            .codice = "15_x",
            .caption = "Domanda 4",
            .titolo = "Immissione dati temperatura media di stagionatura (per scassero)",
            .testo = "A che temperatura (in °C) è presumibile che si trovi il CLS durante la stagionatura iniziale "
                     "(1 - 7 giorni) ?",
            // Six rows would reach the buttons: two columns of three, as
            // the transport-temperature bands.
            .opzioni = {{"1 =   0  -  4 ", "", {480, 1320, 2772, 492}},
                        {"2 =   5  -  9 ", "", {480, 1800, 2772, 492}},
                        {"3 =  10 - 16", "", {480, 2280, 2772, 492}},
                        {"4  =  17 - 23", "", {6480, 1320, 3492, 492}},
                        {"5  =  24 - 30", "", {6480, 1800, 3492, 492}},
                        {"6  =  31 - 37", "", {6480, 2280, 3492, 492}}},
            .esclusa = bandaFreddaAUnGiorno,
            .caricamento =
                [] {
                    // Hiding the first option keeps the window in step with bandaFreddaAUnGiorno,
                    // which excludes the same answer when a typed entry is used.
                    if (designState().ggScassero == 1)
                        forms::form("frmQuery15_x").control("optScelta1").visible = false;
                },
        },
        QuestionRow{
            .codice = "15_x_x",
            .caption = "Domanda 4",
            .titolo = "Immissione dati impiego di additivo accelerante",
            .testo = "Si desidera impiegare un additivo accelerante ?  (S/N)",
            .verifica = wizard::Verifica::SiNo,
        },
        QuestionRow{
            .codice = "15_x_x_n",
            .caption = "Domanda 4",
            .titolo = "Immissione dati resistenza meccanica allo scassero",
            .testo = "Quale resistenza meccanica a compressione (Rcm) è richiesta ai fini dello scassero ?",
            // The engine writes the largest value over the blank part of the range.
            .etichette = {Etichetta{.nome = "lblRiferimentoL",
                                    .caption = "(Valori in N/mm² da 1 a             )",
                                    .posto = {480, 1500, 6000, 375}},
                          Etichetta{.nome = "lblRiferimento", .posto = {4200, 1500, 1300, 375}}},
            .verifica = wizard::Verifica::NumeroInRange,
            .minimo = Limite{.valore = 1},
            .massimo = Limite{.etichetta = "lblRiferimento"},
            .virgola = true,
            .formaInvio = wizard::Forma::ComeDigitata,
            .formaConferma = wizard::Forma::ComeDigitata,
            .caricamento = caricaResistenzaScassero,
        },
    };
}

}  // namespace questions
