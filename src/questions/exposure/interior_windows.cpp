// Building and industrial interiors, and covered car parks.

#include "questions/exposure/exposure_rows.h"

namespace questions::esposizione {

using wizard::Etichetta;
using wizard::Opzione;
using wizard::Posto;
using wizard::QuestionRow;

// Builds three rows: 1_1 asks about humidity in building interiors, 1_1_4 follows up on indoor car
// parks, and 1_2 covers industrial interiors. Each clears the class line on load. Only 1_2 gives
// its options explicit positions. Its options are 14052 wide, except option 3, which is cut to
// 10380. At x 480 that option ends at 10860, leaving the "*" label at x 10920 on the same top,
// 1800, beside it. The "*" points option 3 to nota2, which sends structures facing other chemical
// agents to type 6.
std::vector<QuestionRow> finestreInterni() {
    return {
        QuestionRow{
            .codice = "1_1",
            .caption = "Domanda 4",
            .titolo = "Immissione dati umidità interni edifici",
            .nota = "Nota: Scegliere la risposta da 1 a 4 a seconda dell'umidità interna",
            .opzioni =
                {
                    Opzione{"1)  Edifici asciutti o comunque rivestiti in superficie (intonaco, ceramica, ecc.)"},
                    Opzione{"2)  Edifici con fonti di umidità interna (piscine coperte)"},
                    Opzione{"3)  Pavimenti e solai di parcheggi coperti con rivestimento in superficie (ceramica, "
                            "gomma, ecc.)"},
                    Opzione{"4)  Pavimenti e solai in calcestruzzo non rivestito di parcheggi coperti"},
                },
            .caricamento = svuotaRigaClasse,
        },
        QuestionRow{
            .codice = "1_1_4",
            .caption = "Domanda 4",
            .titolo = "Immissione dati tipologie di opere/strutture",
            .nota = " Note: scegliere 1 o 2 a seconda del tipo di parcheggio interno",
            .opzioni =
                {
                    Opzione{"1)  Pavimenti e solai di parcheggi interni umidi (per trascinamento di acqua "
                            "dall'esterno mediante autovetture)."},
                    Opzione{"2) Pavimenti e solai di parcheggi interni in climi freddi (con trascinamento "
                            "all'esterno di sali disgelanti mediante autovetture)"},
                },
            .caricamento = svuotaRigaClasse,
        },
        QuestionRow{
            .codice = "1_2",
            .caption = "Domanda 4",
            .titolo = "Immissione dati umidità interni edifici industriali",
            .nota = "Note: selezionare il numero da 1 a 3 a seconda dell'umidità",
            .nota2 = "* Per strutture esposte ad altri agenti chimici selezionare la tipologia  6) Opere "
                     "idrauliche/sanitarie/industriali",
            .opzioni =
                {
                    Opzione{"1)  Edifici industriali asciutti con lavorazioni prive di acqua e umidità (UR<60%)", "",
                            Posto{480, 840, 14052, 375}},
                    Opzione{"2)  Edifici industriali umidi (es. lavanderie) con lavorazioni in presenza di acqua "
                            "(UR>=60%)",
                            "", Posto{480, 1320, 14052, 375}},
                    Opzione{"3)  Edifici industriali esposti a spruzzi di acqua salata con cloruri (es. "
                            "salumifici)",
                            "", Posto{480, 1800, 10380, 375}},
                },
            // Refers option 3 to the second hint.
            .etichette = {Etichetta{"Label1", "*", Posto{10920, 1800, 255, 375}}},
            .caricamento = svuotaRigaClasse,
        },
    };
}

}  // namespace questions::esposizione
