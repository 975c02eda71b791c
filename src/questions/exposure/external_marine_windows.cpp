// External structures above ground and marine structures.

#include "questions/exposure/exposure_rows.h"

namespace questions::esposizione {

using wizard::Opzione;
using wizard::QuestionRow;

// Builds six rows. The three yes/no questions of the external branch cover coating (1_3),
// freeze-thaw (1_3_n) and de-icing salts (1_3_n_s). The marine branch has the type question 1_5
// and its freeze-thaw questions 1_5_1 and 1_5_3. Only 1_3_n loads with svuotaRigaClasseSenzaAria,
// which also switches additivoAerante off; every other row here clears just the class line, either
// through the default argument of domandaSiNo or explicitly for 1_5. The 1_5 options carry no
// Posto, unlike the structure-type window.
std::vector<QuestionRow> finestreEsterneMarine() {
    return {
        domandaSiNo("1_3", "Immissione dati rivestimenti strutture esterne fuori terra ",
                    "Le strutture sono protette da con rivestimenti impermeabili? (S/N )",
                    "Note: Digitare S se la protezione è in ceramica, in pietra o a base di vernici impermeabili. "
                    "Digitare N per strutture in calcestruzzo a vista o intonacate."),
        domandaSiNo("1_3_n", "Immissione dati clima strutture esterne fuori terra",
                    "Le strutture sono esposte a cicli di gelo disgelo ? (S/N)", "Note: Digitare S o N",
                    svuotaRigaClasseSenzaAria),
        domandaSiNo("1_3_n_s", " Immissione dati durabilità clima strutture esterne fuori terra",
                    "Le strutture sono esposte a sali disgelanti nei periodi invernali? (S/N)", "Note: Digitare S o N"),
        QuestionRow{
            .codice = "1_5",
            .caption = "Domanda 4",
            .titolo = "Immissione dati durabilità opere marittime",
            .nota = "Nota : digitare il numero relativo al tipo di struttura marittima.",
            .opzioni =
                {
                    Opzione{"1)  Strutture vicino al mare (esposte al trascinamento eolico della salsedine)"},
                    Opzione{"2)  Strutture immerse in mare"},
                    Opzione{"3)  Strutture semi-immerse in mare"},
                },
            .caricamento = svuotaRigaClasse,
        },
        domandaSiNo("1_5_1", "Immissione dati clima strutture vicino al mare",
                    "Le strutture sono destinate ad opere esposte a cicli di gelo-disgelo? (S/N)",
                    "Note : Digitare S o N"),
        domandaSiNo("1_5_3", "Immissione dati clima strutture marittime semi-immerse",
                    "Le strutture sono esposte/destinate opere opere esposte a cicli di gelo-disgelo? (S/N)",
                    "Note : digitare S o N"),
    };
}

}  // namespace questions::esposizione
