/*
 * Gathers the completion windows' question rows and moves their answer bars. finestreCompletamento
 * concatenates the saving, aggregate and final-menu groups once into a static vector; a row's
 * loading hook calls collocaBarraRisposta to place one window's label, response box and buttons.
 */
#include "questions/completion/completion_windows.h"

#include "platform/forms/application.h"
#include "questions/completion/completion_rows.h"

namespace questions {

void collocaBarraRisposta(const char* finestra, int topRisposta, int topPulsanti, int larghezzaBox) {
    forms::Window& w = forms::form(finestra);
    forms::Control& etichetta = w.control("lblRensponse");
    etichetta.top = topRisposta;
    etichetta.width = 1695;
    etichetta.height = 495;
    forms::Control& box = w.control("txtResponse");
    box.top = topRisposta;
    box.width = larghezzaBox;
    // Buttons are looked up with find, so a window lacking one of them is left as it is; label and
    // box must exist.
    for (const char* pulsante : {"cmdBack", "cmdConferm", "cdmEsc"})
        if (forms::Control* c = w.find(pulsante)) c->top = topPulsanti;
}

std::span<const wizard::QuestionRow> finestreCompletamento() {
    // Built on the first call only; later calls return the same span, so each group's fresh rows
    // are moved, not copied.
    static const std::vector<wizard::QuestionRow> tutte = [] {
        std::vector<wizard::QuestionRow> righe;
        for (auto gruppo : {righeSalvataggio, righeAggregatiMix, righeMenuFinale})
            for (wizard::QuestionRow& r : gruppo()) righe.push_back(std::move(r));
        return righe;
    }();
    return tutte;
}

}  // namespace questions
