// Structures buried or partly in contact with soil or rock: the part above
// ground, then the sulphate, acidity and permeability of the soil.

#include "questions/exposure/exposure_rows.h"

namespace questions::esposizione {

using wizard::Opzione;
using wizard::QuestionRow;

namespace {

// The title, question and note are shared by 1_4_1_s_1 and 1_4_1_n. The two acidity windows
// therefore show the same text while keeping separate codes, and so separate windows and handlers.
constexpr const char* titoloAcidita = "Immisione dati acidità terreno";
constexpr const char* domandaAcidita = "Il terreno è di natura acida? (S/N)";
// When no data is available, the acidity note tells the user to answer N, while the sulphate
// question 1_4_1 tells them to answer S.
constexpr const char* notaAcidita =
    "Nota: Digitare S oppure N a seconda che il terreno contenga o meno torbe o sostanze organiche (grado di "
    "acidità superiore a 20° Baumann Gully) Se non sono disponibili dati digitare N.";

}  // namespace

// Builds nine rows. 1_4 is set apart from the rest: its caption is "Domanda 2", it puts its prompt
// in testo rather than nota, and it has no Load. The part above ground is covered by coating
// (1_4_2), freeze-thaw (1_4_2_n, loading with air entrainment off) and de-icing salts (1_4_2_n_s).
// The soil questions cover sulphate presence (1_4_1), the sulphate level (1_4_1_s), acidity and
// permeability (1_4_1_s_x). The permeability row passes an empty note.
std::vector<QuestionRow> finestreTerreno() {
    return {
        QuestionRow{
            .codice = "1_4",
            .caption = "Domanda 2",
            .titolo = "Immissione dati tipologia strutture interrate",
            .testo = "Le strutture sono:",
            .opzioni =
                {
                    Opzione{"1 = Completamente interrate (fondazioni, pali, tubazioni)"},
                    Opzione{"2 = A parziale contatto di terra/roccia (pavimentazioni, gallerie, muri di sostegno)"},
                },
            // The only window of the branch that leaves the class line alone.
        },
        domandaSiNo("1_4_2", "Immissione dati rivestimenti strutture a parziale contatto di terra/roccia ",
                    "Le strutture, nella parte fuori terra, sono protette con rivestimenti impermeabili?",
                    "Digitare S se la protezione è in ceramica, pietra o a base di vernici impermeabili. Digitare N "
                    "per strutture in calcestruzzo a vista o intonacate."),
        domandaSiNo("1_4_2_n", "Immissione dati clima strutture a parziale contatto di terra/roccia",
                    "Nella parte fuori terra le strutture sono esposte a cicli di gelo-disgelo? (S/N)",
                    "Note : Digitare S o N", svuotaRigaClasseSenzaAria),
        domandaSiNo("1_4_2_n_s", " Immissione dati salatura strutture a parziale contatto di terra/roccia",
                    "Nella parte fuori terra le strutture sono esposte ai sali disgelanti nei periodi invernali?",
                    "Note: Digitare S o N"),
        domandaSiNo("1_4_1", "Immissione dati chimici terreni/rocce",
                    "Le strutture (fondazioni, gallerie, muri, pali, tubazioni per servizi incluse quelle "
                    "idrauliche) sono a contatto con terreni solfatici (SO4-->=0.2%)? (S/N)",
                    "Nota: digitare s oppure N a seconda che l'eventuale solfato presente nel terreno superi o meno "
                    "il valore dello 0.2%. (In mancanza di dati S)"),
        QuestionRow{
            .codice = "1_4_1_s",
            .caption = "Domanda 4",
            .titolo = "Immissione dati solfato terreni/rocce",
            .nota = "Nota: digitare 1 oppure 2 oppure 3 in base al contenuto di solfato nel terreno (In mancanza di "
                    "dati digitare 1)",
            .opzioni =
                {
                    Opzione{"1) Il contenuto è di almeno 0.2% ma non supera 0.3%"},
                    Opzione{"2) Il contenuto di solfato supera 0.3% ma non supera 1.2%"},
                    Opzione{"3) Il contenuto di solfato supera 1.2%"},
                },
            .caricamento = svuotaRigaClasse,
        },
        domandaSiNo("1_4_1_s_1", titoloAcidita, domandaAcidita, notaAcidita),
        domandaSiNo("1_4_1_n", titoloAcidita, domandaAcidita, notaAcidita),
        domandaSiNo("1_4_1_s_x", "Immissione dati geotecnici terreni/rocce",
                    "Il terreno è di natura argillosa o comunque impermeabile (roccia non fessurata) ? ", ""),
    };
}

}  // namespace questions::esposizione
