// The questions that choose the aggregates of the mix: the ideal curve of
// the combination, how many aggregates and their codes.

#include "questions/completion/completion_rows.h"

#include "platform/forms/application.h"
#include "questions/completion/completion_answers.h"

namespace questions {

using wizard::Etichetta;
using wizard::Posto;
using wizard::QuestionRow;

// Question 24 picks the optimisation curve by option number, 26 takes the count of aggregates as
// one of the listed codes "2" to "6", and 27 takes the aggregate codes as free text. Each
// caricamento places its window's answer bar through collocaBarraRisposta with that window's own
// figures.
std::vector<QuestionRow> righeAggregatiMix() {
    return {
        QuestionRow{
            .codice = "24",
            .caption = "Domanda 4",
            .titolo = "Immissione dati curva di ottimizzazione",
            .opzioni = {{" 1     =    Fuller", "", {1680, 1080, 3372, 492}},
                        {"  2    =    Bolomey", "", {1680, 1560, 3372, 612}},
                        {"  3    =    Cubica", "", {1680, 2160, 3372, 492}}},
            .etichette = {Etichetta{"lblTesto1", "Quale curva si intende utilizzare nell'ottimizzazione ?",
                                    Posto{480, 600, 14052, 372}}},
            .verifica = wizard::Verifica::NumeroOpzione,
            // The detail of the aggregates starts here: nothing to go back to.
            .indietro = false,
            .top = 5730,
            .altezza = 3765,
            .caricamento = [] { collocaBarraRisposta("frmQuery24", 3000, 2880, 612); },
        },
        QuestionRow{
            .codice = "26",
            .caption = "Domanda 4",
            .titolo = "Immissione dati numero di aggregati da utilizzare",
            .etichette = {Etichetta{"lblTesto1",
                                    "Digitare il numero di aggregati che si intende utilizzare (minimo: 2; massimo: 6)",
                                    Posto{480, 600, 14052, 372}}},
            // Exactly one digit 2 to 6, as typed.
            .verifica = wizard::Verifica::CodiceLettere,
            .codici = {"2", "3", "4", "5", "6"},
            .top = 5730,
            .altezza = 3600,
            .caricamento = [] { collocaBarraRisposta("frmQuery26", 2880, 2760, 612); },
        },
        QuestionRow{
            .codice = "27",
            .caption = "Domanda 4",
            .titolo = "Immissione dati codici aggregati da utilizzare",
            .etichette =
                {
                    Etichetta{"lblTesto1",
                              "Digitare il codice degli aggregati prescelti oppure la lettera L per avere una lista "
                              "sintetica degli aggregati.",
                              Posto{480, 720, 14052, 972}},
                    Etichetta{"lblCodAggregati", "", Posto{480, 1920, 9615, 495}},
                },
            // The dispatcher judges the code; Enter hands it over as typed,
            // Conferma upper-cased.
            .verifica = wizard::Verifica::TestoLibero,
            .formaInvio = wizard::Forma::ComeDigitata,
            .formaConferma = wizard::Forma::Maiuscola,
            .top = 5730,
            .altezza = 3600,
            .caricamento =
                [] {
                    // The codes window's bar is placed first, with its own figures; the label
                    // filled next sits at top 1920, under the question text.
                    collocaBarraRisposta("frmQuery27", 2760, 2640, 3015);
                    // Filled at every load, so the label shows codiciAccettati as it is when the
                    // window opens, not when these rows are built.
                    forms::form("frmQuery27").control("lblCodAggregati").caption = questions::codiciAccettati();
                },
            .primaDiIndietro = questions::indietroDaiCodici,
        },
    };
}

}  // namespace questions
