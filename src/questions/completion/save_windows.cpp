// The questions after the mix: whether and under which name the design is
// saved, and whether the detail of the aggregates follows.

#include "questions/completion/completion_rows.h"

#include "questions/completion/completion_answers.h"

namespace questions {

using wizard::Etichetta;
using wizard::Posto;
using wizard::QuestionRow;

// The rows of frmQuery22 and frmQuery23. Each loading hook moves the answer bar through
// collocaBarraRisposta: 22 puts label and box at 2520 and buttons at 2400, with a 2892-wide box
// for a name; 23 puts them at 2640 and 2520, with a 612-wide box for one letter. Row 22 is checked
// as free, non-empty text sent in capitals, and goes back through indietroDalNome, past a
// frmQuery22 that a refused overwrite left on the stack; row 23 takes a yes or no answer and turns
// indietro off.
std::vector<QuestionRow> righeSalvataggio() {
    // Built afresh on each call; finestreCompletamento calls it once and moves the rows out.
    return {
        QuestionRow{
            .codice = "22",
            .caption = "Domanda 4",
            .titolo = "Immissione dati memorizzazione calcestruzzo",
            .etichette =
                {
                    Etichetta{"lblTesto1", "Si desidera memorizzare i dati del presente Mix Design?",
                              Posto{360, 600, 14055, 495}},
                    Etichetta{"lblDesc1", "N  =  Non memorizzare", Posto{480, 1440, 3612, 492}},
                    Etichetta{"lblDesc2", "Nome =  Nome che si intende assegnare", Posto{5880, 1440, 6492, 492}},
                    Etichetta{"lblNote", "Digitare il nome del Mix Design", Posto{480, 2040, 14055, 495}},
                },
            // Any name but a blank one; "n" alone, blanks around it aside, is
            // the refusal "N" (caso_22).
            .verifica = wizard::Verifica::TestoLibero,
            .nonVuoto = true,
            .messaggioVuoto = "Non si può proseguire con il programma se prima non si riponde \r"
                              "alla domanda sul salvataggio ( Digitare il nome del Mix oppure N)",
            .formaInvio = wizard::Forma::Maiuscola,
            .formaConferma = wizard::Forma::Maiuscola,
            .top = 5730,
            .altezza = 3255,
            .caricamento = [] { collocaBarraRisposta("frmQuery22", 2520, 2400, 2892); },
            .primaDiIndietro = questions::indietroDalNome,
        },
        QuestionRow{
            .codice = "23",
            .caption = "Domanda 4",
            .titolo = "Immissione dati richiesta dettaglio aggregati",
            .etichette = {Etichetta{"lblTesto1",
                                    "Si desidera conoscere in dettaglio le percentuali dei singoli aggregati?  (S/N)",
                                    Posto{480, 720, 14052, 492}}},
            .verifica = wizard::Verifica::SiNo,
            .indietro = false,
            .top = 5730,
            .altezza = 3555,
            .caricamento = [] { collocaBarraRisposta("frmQuery23", 2640, 2520, 612); },
        },
    };
}

}  // namespace questions
