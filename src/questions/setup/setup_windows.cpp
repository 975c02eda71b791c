/*
 * Builds the rows for the structure, curing, steam-cycle and mineral-addition question windows,
 * and hands them out as one list built on the first call. Each row holds the window's code, texts
 * and options. Its caricamento function runs as the window opens and empties the panel line that
 * the question fills, so an answer given again starts from a blank line. The temperature row
 * attaches a confirmation to choice 3. The mineral-addition row clears the whole cement choice, in
 * the design state and on the panel.
 */
#include "questions/setup/setup_windows.h"

#include <vector>

#include "panel/panel_lines.h"
#include "session/design_state.h"

namespace questions {

namespace {

using wizard::Conferma;
using wizard::QuestionRow;

// Message of the confirmation attached to answer "3" of 3_V_X_X; it asks the user to confirm a
// temperature that the EN 206 note advises against.
const char* const avvisoTemperatura = "Secondo norme EN 206 evitare la scelta 3 (71-85°C).\r"
                                      "Pertanto è consigliabile abbassare la temperatura\r"
                                      " a regime (scelta 2 oppure 1)\r"
                                      "CONFERMI LA SCELTA ?";

// An answer given again starts from a clean cement choice.
void azzeraCementoEAggiunte() {
    // The design state and the panel are reset together: the strings are emptied and the numbers
    // set to 0, so no earlier cement or ash/fume choice survives into the new answer.
    auto& s = session::designState();
    s.tpoCemento.clear();
    s.codCemento.clear();
    s.convCemento = 0;
    s.CenereOFumo = 0;
    // The panel lines are emptied as well, so the panel matches the cleared state.
    panel::getTpoCemento("");
    panel::getCodCemento("");
    panel::getCeneriOpolveri(0);
}

// These codes are the same keys that the family registers its answer handlers under ("2", "3",
// "3_V", "3_V_X", "3_V_X_X", "3_5"). A code renamed here must be renamed there too.
std::vector<QuestionRow> righe() {
    return {
        QuestionRow{
            .codice = "2",
            .caption = "Domanda 2",
            .titolo = "Immissione dati sulla Struttura",
            .testo = "Il CLS è destinato alla realizzazione di una struttura :",
            .nota = "Nel caso di strutture miste effettuare piu' mix desin : uno per ogni tipologia",
            .opzioni = {{"1 =  Armata"}, {"2  =  Precompressa"}},
            // The first question of a design has no way back.
            .indietro = false,
            .caricamento = [] { panel::getArm(""); },
        },
        QuestionRow{
            .codice = "3",
            .caption = "Domanda 3",
            .titolo = "Immissione dati sul tipo di maturazione",
            .testo = "Il CLS verra stagionato a vapore o a maturazione naturale ?",
            .opzioni = {{"1 = Naturale"}, {"2 = Vapore"}},
            .caricamento = [] { panel::getVap(""); },
        },
        QuestionRow{
            .codice = "3_V",
            .caption = "Domanda 3 V",
            .titolo = "Immissione dati tempo di prestagionatura",
            .testo = "Quale è il tempo di prestagionatura (t) in ore ?",
            .nota = "Nel caso non si conosca il tempo di prestagionatura scegliere 1 - 2 h (risposta n° 2)",
            .opzioni = {{"1 = Meno di 1"}, {"2  = 1 - 2"}, {"3  =  piu' di  2"}},
            .caricamento = [] { panel::getVap2(""); },
        },
        QuestionRow{
            .codice = "3_V_X",
            .caption = "Domanda 3 v x",
            .titolo = "Immissione dati velocità di riscaldamento",
            .testo = "Quale è la velocità (v) di riscaldamento in °C ora ?",
            .nota = "Nel caso non si conosca il tempo di prestagionatura scegliere 16 - 25 (risposta n° 2)",
            .opzioni = {{"1  =   6 - 15"}, {"2  = 16 - 25"}, {"3  = 26 - 35"}},
            .caricamento = [] { panel::getVap3(""); },
        },
        QuestionRow{
            .codice = "3_V_X_X",
            .caption = "Domanda 3 v x x",
            .titolo = "Immissione dati temperatura di regime",
            .testo = "Quale è la temperatura (T)  a regime del trattamento del vapore o in  °C ?",
            .nota = "Nel caso non si conosca il tempo di prestagionatura scegliere 56 - 70  (risposta n° 2)",
            .opzioni = {{"1  =  40  -  55"}, {"2  =  56 - 70"}, {"3  =  71 - 85"}},
            .conferme = {Conferma{"3", avvisoTemperatura}},
            .confermaNasconde = true,
            .caricamento = [] { panel::getVap4(""); },
        },
        QuestionRow{
            .codice = "3_5",
            .caption = "Domanda 4",
            .titolo = "Immissioni dati su Cenere Volante (CV) e Fumo di Silice (FS)",
            .opzioni = {{"1)  No"},
                        {"2)  CV 10 -15% CEM I 42.5 R"},
                        {"3)  CV 20 -25% CEM I 42.5 R"},
                        {"4)  SF 10% CEM I 42.5 R"},
                        {"5)  SF 10% CEM I 52.5 R"}},
            .caricamento = azzeraCementoEAggiunte,
        },
    };
}

}  // namespace

std::span<const wizard::QuestionRow> finestreImpostazione() {
    // A function-local static is built on the first call and kept for the program's life, so the
    // returned span stays valid after the call returns.
    static const std::vector<QuestionRow> tutte = righe();
    return tutte;
}

}  // namespace questions
