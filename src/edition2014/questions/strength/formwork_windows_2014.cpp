// The earlier edition's strength-at-removal window and its chloride-class
// question.

#include <optional>
#include <string>

#include "edition2014/questions/current_rows.h"
#include "edition2014/questions/strength/formwork_2014.h"
#include "panel/panel_lines.h"
#include "platform/forms/application.h"
#include "questions/strength/limit_lines.h"
#include "questions/strength/strength_windows.h"
#include "session/design_state.h"

namespace edition2014 {

namespace {

using wizard::Etichetta;
using wizard::QuestionRow;

// The lines the strength answer fills, emptied; the question keeps the
// text of its design, which names the strength (Rcm) for any specimen.
void caricaResistenzaScassero() {
    panel::getACMin(0);
    panel::getRckFinale(0);
    // The steam limit is freed only for designs without steam curing.
    if (!session::designState().Vapore) questions::liberaLimiteVapore();
    panel::getDatiScassero(0, "");
    panel::getRcmScassero(0);
}

QuestionRow resistenzaScassero() {
    // This is a copy of the current row with only its loader replaced, so the question keeps the
    // current row's text and checks.
    QuestionRow r = rigaCorrente(questions::finestreResistenza(), "frmQuery15_x_x_n");
    r.caricamento = caricaResistenzaScassero;
    return r;
}

// The run of blanks before the class is kept, so a label reads "Strutture in CA     0.40".
std::string etichettaCloruro(const char* classe) { return std::string("Strutture in CA     ") + classe; }

// The two classes of the structure, character for character.
std::optional<std::string> classeCloruro(const std::string& testo, wizard::Via, double, double) {
    // The check and the labels both read Armatura through classiCloruro, so only the two texts
    // shown are accepted; "0.4" or "0,20" are refused even where they equal a class in value.
    const ClassiCloruro c = classiCloruro(session::designState().Armatura);
    if (testo == c.prima || testo == c.seconda) return testo;
    return std::nullopt;
}

void caricaCloruro() {
    const ClassiCloruro c = classiCloruro(session::designState().Armatura);
    forms::Window& w = forms::form("frmQuery15b");
    w.control("lblScelta1").caption = etichettaCloruro(c.prima);
    w.control("lblScelta2").caption = etichettaCloruro(c.seconda);
}

// The two choice labels have no caption here; caricaCloruro fills them on load from the structure
// type.
QuestionRow cloruro() {
    return QuestionRow{
        .codice = "15b",
        .caption = "Domanda 4",
        .titolo = "Immissione dati classe in contenuto di cloruro",
        .etichette =
            {
                Etichetta{.nome = "lblTesto1", .caption = "Classe di cloruro", .posto = {480, 720, 14052, 492}},
                Etichetta{.nome = "lblScelta1", .posto = {720, 1320, 13935, 495}},
                Etichetta{.nome = "lblScelta2", .posto = {720, 1800, 13935, 495}},
                Etichetta{
                    .nome = "Label1", .caption = "Digitare il valore del cloruro ", .posto = {480, 2640, 14055, 495}},
            },
        .verifica = wizard::Verifica::TestoLibero,
        .verificaPropria = classeCloruro,
        .confermaNasconde = true,
        .caricamento = caricaCloruro,
    };
}

}  // namespace

std::vector<QuestionRow> finestreScassero2014() { return {resistenzaScassero(), cloruro()}; }

}  // namespace edition2014
