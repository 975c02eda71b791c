/*
 * Assembles every exposure question row. The structure-type row "1" defined here comes first,
 * followed by the branches in this order: interiors, external and marine, soil, hydraulic and
 * direct choice. The list is built once, on the first call of finestreEsposizione, and kept in a
 * function-local static, so each later call returns a span over the same vector.
 */
#include "questions/exposure/exposure_windows.h"

#include <vector>

#include "panel/panel_lines.h"
#include "questions/exposure/exposure_rows.h"

namespace questions {

namespace {

using wizard::Etichetta;
using wizard::Opzione;
using wizard::Posto;
using wizard::QuestionRow;

// Options of the type of structure stand in two columns of three.
constexpr int sinistra = 480, destra = 7440, largaSinistra = 6720, largaDestra = 7455, alta = 615;

// The six options sit at x 480 and x 7440, in rows at tops 840, 1560 and 2160. Right-column
// options are 7455 wide, left-column ones 6720.
std::vector<QuestionRow> righe() {
    return {
        // Type of structure: the start window of the program and the first
        // question of the guided exposure tree.
        QuestionRow{
            .codice = "1",
            .caption = "Domanda 4",
            .titolo = "Immissione dati tipologie di opere/strutture",
            .nota = "Nota: le strutture interrate includono fondazioni, gallerie, tubazioni incluse quelle idrauliche",
            .opzioni =
                {
                    Opzione{"1)  Interni di edifici (abitazíoni, uffici, garage)", "",
                            Posto{sinistra, 840, largaSinistra, alta}},
                    Opzione{"2)  Interni di edifici industriali", "", Posto{sinistra, 1560, largaSinistra, alta}},
                    Opzione{"3)  Strutture esterne fuori terra", "", Posto{sinistra, 2160, largaSinistra, alta}},
                    Opzione{"4)  Strutture interrate o parzialmente a contatto con terra/roccia", "",
                            Posto{destra, 840, largaDestra, alta}},
                    Opzione{"5)  Strutture marittime o in prossimità dei mare", "",
                            Posto{destra, 1560, largaDestra, alta}},
                    Opzione{"6)  Strutture idrauliche, sanitarie, industriali", "",
                            Posto{destra, 2160, largaDestra, alta}},
                },
            // Refers to the hint on buried structures.
            .etichette = {Etichetta{"Label1", "*", Posto{7200, 840, 255, 375}}},
            .caricamento = [] { panel::getClasseEsp("", 0); },
        },
    };
}

std::vector<QuestionRow> tutteLeRighe() {
    // Row "1" is placed first; each branch's rows then follow in the order listed below.
    std::vector<QuestionRow> tutte = righe();
    for (auto ramo : {esposizione::finestreInterni, esposizione::finestreEsterneMarine, esposizione::finestreTerreno,
                      esposizione::finestreIdrauliche, esposizione::finestreSceltaDiretta}) {
        // Each branch function builds a fresh vector, and its rows are copied onto the end of the
        // list.
        std::vector<QuestionRow> finestre = ramo();
        tutte.insert(tutte.end(), finestre.begin(), finestre.end());
    }
    return tutte;
}

}  // namespace

std::span<const wizard::QuestionRow> finestreEsposizione() {
    // The static is initialised once, even with concurrent first calls, and is never changed
    // afterwards, so the returned span stays valid for the rest of the program.
    static const std::vector<QuestionRow> tutte = tutteLeRighe();
    return tutte;
}

}  // namespace questions
