// The menu after a finished mix: a new design, a new combination of
// aggregates, a custom combination, or the batch corrected for moisture.

#include "questions/completion/completion_rows.h"

namespace questions {

using wizard::QuestionRow;

std::vector<QuestionRow> righeMenuFinale() {
    return {
        QuestionRow{
            .codice = "28",
            .caption = "Domanda 4",
            .titolo = "",
            .opzioni = {{"1 ) Creare un nuovo MIX", "", {480, 600, 11292, 492}},
                        {"2 ) Provare una nuova combinazione di aggregati", "", {480, 1080, 11292, 612}},
                        {"3 ) Provare una combinazione personale di aggregati", "", {480, 1680, 11292, 612}},
                        {"4 ) Correggere la composizione in base all'umidità degli aggregati",
                         "",
                         {480, 2280, 11292, 492}}},
            .verifica = wizard::Verifica::NumeroOpzione,
            // Never on the form stack: the menu has no way back.
            .indietro = false,
            .top = 5530,
            .altezza = 3885,
            .caricamento = [] { collocaBarraRisposta("frmQuery28", 3120, 3000, 612); },
        },
    };
}

}  // namespace questions
