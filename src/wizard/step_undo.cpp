/*
 * Hooks the wizard into the application. The checkpoint captures the design and the form stack and
 * returns a closure restoring both. After each event the panel refreshes and question windows
 * record the design shown.
 */
#include "wizard/step_undo.h"

#include "panel/summary_panel.h"
#include "platform/forms/application.h"
#include "wizard/design_snapshot.h"
#include "wizard/form_stack.h"
#include "wizard/question_window.h"

namespace wizard {

void installaAnnullamento() {
    forms::Application& app = forms::app();
    app.checkpoint = [] {
        std::shared_ptr<const Istantanea> prima = fotografaDesign();
        PilaForm pila = pilaForm();
        return [prima, pila] {
            ripristinaDesign(*prima);
            ripristinaPilaForm(pila);
        };
    };
    app.onEventDone = [] {
        panel::aggiornaPannello();
        // segnaMostrata takes the snapshot only once, and only when the window is visible.
        for (forms::Window* w : forms::app().loadedWindows())
            if (auto* domanda = dynamic_cast<QuestionWindow*>(w)) domanda->segnaMostrata();
    };
}

}  // namespace wizard
