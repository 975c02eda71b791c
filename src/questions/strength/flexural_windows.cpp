// Flexural or tensile strength: the requirement, the aggregate type and the
// value required.

#include <string>

#include "panel/panel_lines.h"
#include "questions/strength/limit_lines.h"
#include "questions/strength/strength_rows.h"
#include "session/design_state.h"

namespace questions {

namespace {

using wizard::Etichetta;
using wizard::Forma;
using wizard::Limite;
using wizard::Opzione;
using wizard::Posto;
using wizard::QuestionRow;

// One builder serves both 14_1 and 14_2, which differ only by code. The label names must stay as
// risposta14 expects, because it writes the maxima to lblValoreMaxNaturale and
// lblValoreMaxFrantumato.
QuestionRow rigaAggregato(const char* codice) {
    return QuestionRow{
        .codice = codice,
        .caption = "Domanda 4",
        .titolo = "Immissione dati tipo di aggregato",
        .testo = "Quale tipo di aggregato verrà impiegato?",
        .opzioni = {Opzione{"1  = Naturale", "", Posto{480, 1200, 6000, 375}},
                    Opzione{"2  = Frantumato", "", Posto{7200, 1200, 6000, 375}}},
        // The engine writes the maxima before it shows the window.
        .etichette = {Etichetta{.nome = "lblValoreMaxNaturale", .posto = {480, 1680, 6000, 375}},
                      Etichetta{.nome = "lblValoreMaxFrantumato", .posto = {7200, 1680, 6000, 375}}},
    };
}

// Builds 14_1_1 and 14_2_1. The typed number must lie between 1 and the value in lblNoteVal, which
// risposta14_1 or risposta14_2 writes after showing the window. Renaming that label loses the
// upper bound.
QuestionRow rigaValore(const char* codice, const char* titolo, const char* testo, std::function<void()> caricamento) {
    return QuestionRow{
        .codice = codice,
        .caption = "Domanda 4",
        .titolo = titolo,
        .testo = testo,
        .etichette = {Etichetta{.nome = "lblNote",
                                .caption = "( I valori selezionabili sono compresi tra 1 e",
                                .posto = {480, 1500, 6200, 375}},
                      Etichetta{.nome = "lblNoteVal", .posto = {6720, 1500, 1200, 375}},
                      Etichetta{.nome = "lblNote2", .caption = " N/mm² )", .posto = {7920, 1500, 2400, 375}}},
        .verifica = wizard::Verifica::NumeroInRange,
        .minimo = Limite{.valore = 1},
        .massimo = Limite{.etichetta = "lblNoteVal"},
        .virgola = true,
        .formaInvio = Forma::NumeroRiscritto,
        .formaConferma = Forma::NumeroRiscritto,
        .caricamento = std::move(caricamento),
    };
}

// Under natural curing the steam line has nothing to show.
void svuotaVaporeNaturale() {
    // Under steam curing the (a/c)5 limits are kept as the steam questions left them.
    if (!session::designState().Vapore) liberaLimiteVapore();
}

}  // namespace

// The values N, 1 and 2 of question 14 are the answers that risposta14 branches on.
std::vector<QuestionRow> righeFlessioneTrazione() {
    return {
        QuestionRow{
            .codice = "14",
            .caption = "Domanda 4",
            .titolo = "Immissione dati resistenza a flessione o trazione",
            .testo = "E' richiesto per il CLS un valore minimo della resistenza a flessione o trazione diretta a 28 "
                     "giorni?",
            .opzioni = {Opzione{"N  = Nessuna richiesta", "N", Posto{480, 1200, 4400, 375}},
                        Opzione{"1  = Resistenza a Flessione", "1", Posto{5040, 1200, 4400, 375}},
                        Opzione{"2  = Resistenza a Trazione", "2", Posto{9600, 1200, 4400, 375}}},
            .verifica = wizard::Verifica::CodiceLettere,
            .codici = {"N", "1", "2"},
            .caricamento =
                [] {
                    // Opening question 14 empties the aggregate, frees (a/c)4 and zeroes the final
                    // strength, because a new answer can take another road.
                    panel::getTipoAggregato("");
                    liberaLimiteFlesTraz();
                    panel::getRckFinale(0);
                },
        },
        rigaAggregato("14_1"),
        rigaAggregato("14_2"),
        rigaValore("14_1_1", "Immissione dati valore di resistenza a Flessione",
                   "Quale valore è richiesto per la resistenza a Flessione?",
                   [] {
                       // Reopening the value question clears every panel line that its answer
                       // fills: the limit (a/c)4, the requirement, the final strength and the
                       // minimum ratio.
                       liberaLimiteFlesTraz();
                       panel::getFlesTraz("", 0);
                       panel::getRckFinale(0);
                       panel::getACMin(0);
                       svuotaVaporeNaturale();
                   }),
        rigaValore("14_2_1", "Immissione dati valore di resistenza a Trazione",
                   "Quale valore è richiesto per la resistenza a Trazione?",
                   [] {
                       panel::getACMin(0);
                       liberaLimiteFlesTraz();
                       panel::getFlesTraz("", 0);
                       panel::getRckFinale(0);
                       panel::getACMin(0);
                       svuotaVaporeNaturale();
                   }),
    };
}

}  // namespace questions
