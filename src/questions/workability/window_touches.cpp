/*
 * Builds fonts by size and weight, and applies place, colour and font overrides to named controls
 * of a form.
 */
#include "questions/workability/window_touches.h"

#include "platform/forms/application.h"

namespace questions {

forms::Font caratterePunti(double size, bool bold) {
    forms::Font f;
    f.size = size;
    f.bold = bold;
    return f;
}

void ritocca(const std::string& finestra, std::initializer_list<Ritocco> ritocchi) {
    forms::Window& w = forms::form(finestra);
    for (const Ritocco& r : ritocchi) {
        forms::Control& c = w.control(r.controllo);
        // Each touch sets only the parts it holds; an empty optional leaves the control's value as
        // the template made it.
        if (r.posto) {
            c.left = r.posto->left;
            c.top = r.posto->top;
            c.width = r.posto->width;
            c.height = r.posto->height;
        }
        if (r.colore) c.foreColor = *r.colore;
        if (r.carattere) c.font = *r.carattere;
    }
}

}  // namespace questions
